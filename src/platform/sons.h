// The cue player: plays a WAV file synchronously and returns when it has ended.
// It never throws: a missing or unplayable file gives the alert sound or nothing,
// and without a sound device it returns at once.
#pragma once

#include <QString>
#include <functional>

// nom: a data path such as "sons\\chicks.wav".
void PlaySound(const QString& nom);

// Tests: every PlaySound goes to the sink instead of the sound device.
// An empty function restores the device.
void SetSoundSink(std::function<void(const QString& nom)> sink);
