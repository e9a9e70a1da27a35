// The drag manager of automatic drag and drop, inside the program (not the
// desktop's drag and drop).
//
// A drag starts when the left button goes down on a control in automatic drag
// mode; the control keeps the mouse until the button comes up. While it moves,
// the target is the uppermost visible, enabled control under the pointer in any
// window of the program that takes input; its OnDragOver says whether it
// accepts (no handler: refused). The release over an accepting target calls its
// OnDragDrop. The source moves only if a handler moves it.
#pragma once

#include <QPoint>

class TControl;

bool EnGlissement(const TControl* source);  // source is being dragged
bool GlissementEnCours();
void CommencerGlissement(TControl* source, const QPoint& global);
void SurvolerGlissement(const QPoint& global);
void LacherGlissement(const QPoint& global);
// Ends the drag without a drop when source is the control being dragged.
void AbandonnerGlissement(const TControl* source);
