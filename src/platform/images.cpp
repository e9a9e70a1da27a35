// Picture files: PNG through libpng, JPEG through libjpeg, BMP through Qt.
//
// Both C libraries report a fatal error by calling a handler that must not
// return. Ours jump back with longjmp to a small function that did the setjmp;
// the decoding itself runs in a function called from there, and nothing
// between the two holds an object with a destructor, so the jump skips no
// C++ cleanup. The library objects and the buffers are released by guards in
// the calling function after the jump has landed.
#include "platform/images.h"

#include "platform/chemins.h"
#include "platform/dossiercopie.h"
#include "platform/erreurs.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include <png.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

// ---- Reading a whole file ---------------------------------------------------

QByteArray lireFichier(const QString& complet) {
    QByteArray contenu;
    switch (const int numero = LireFichier(complet, TAILLE_MAX_IMAGE, contenu)) {
        case 0:
            return contenu;
        case ENOENT:
        case ENOTDIR:
            throw EFOpenError(MessageFichierIntrouvable(complet));
        case EIO:
            throw EReadError(MessageOuvertureImpossible(complet, CauseSysteme(EIO, Operation::Lecture)));
        default:
            throw EFOpenError(MessageOuvertureImpossible(complet, CauseSysteme(numero, Operation::Lecture)));
    }
}

// A bound on the pixels of a decoded picture (256 MB of ARGB32), so that a
// damaged header cannot ask for an absurd allocation.
bool tropGrande(std::uint32_t largeur, std::uint32_t hauteur) {
    return std::uint64_t(largeur) * hauteur > (std::uint64_t(1) << 26);
}

void copierMessage(char* destination, std::size_t taille, const char* source) {
    std::strncpy(destination, source ? source : "", taille - 1);
    destination[taille - 1] = '\0';
}

// The causes a damaged picture is refused with, in French and in the same
// words whatever its kind (the readers' own messages are English, and name
// chunks and markers no teacher knows): an empty file; a file that does not
// begin with its kind's signature (random bytes, a text, a picture of another
// kind, a file too short to hold the signature); a file whose signature and
// header are right and that ends before its data does; and, the signature
// right, data no picture of its kind holds. A few finer causes are said as
// they are (too large, memory, a sort of picture not supported).
const char* const VIDE = "fichier vide";
const char* const TRONQUE = "fichier tronqué";
const char* const DONNEES_ABIMEES = "données d'image endommagées";
const char* const MEMOIRE = "mémoire insuffisante";
const char* const TROP_GRANDE = "image trop grande";

// Refuses a file that is empty or does not begin with the signature of its
// kind, named as the messages name it ("PNG", "JPEG", "bitmap").
void verifierSignature(const QString& complet, const QByteArray& contenu, const QByteArray& signature,
                       const QString& sorte) {
    if (contenu.isEmpty()) throw EInvalidGraphic(MessageImageInvalide(complet, sorte, QString::fromUtf8(VIDE)));
    if (!contenu.startsWith(signature))
        throw EInvalidGraphic(MessageImageInvalide(complet, sorte, QStringLiteral("ce n'est pas un fichier ") + sorte));
}

// libpng's message (or ours, given through png_error) said as one of those
// causes. Only our reading function finds the end of the file; any other
// refusal is damaged data.
QString causePng(const char* message) {
    const QString m = QString::fromUtf8(message).toLower();
    const auto contient = [&m](std::initializer_list<const char*> mots) {
        return std::any_of(mots.begin(), mots.end(),
                           [&m](const char* mot) { return m.contains(QString::fromUtf8(mot)); });
    };
    if (contient({TRONQUE})) return QString::fromUtf8(TRONQUE);
    if (contient({"memory", "mémoire"})) return QString::fromUtf8(MEMOIRE);
    if (contient({"trop grande"}) || (contient({"exceeds"}) && contient({"width", "height"})))
        return QString::fromUtf8(TROP_GRANDE);
    if (contient({"format de pixels"})) return QStringLiteral("format de pixels non pris en charge");
    return QString::fromUtf8(DONNEES_ABIMEES);
}

// ---- BMP --------------------------------------------------------------------

// Qt's reader stops at the end of the file and returns the picture with its
// unread rows never filled. So a bitmap shorter than its header requires is
// refused here as cut short: its header must lie whole in the file, the rows
// of an uncompressed one too, and a run-length encoded one must reach its
// end-of-bitmap code. A header whose size or fields no bitmap has is damaged
// data. Other damage is left to Qt's reader, which refuses what it cannot
// decode. The cause, or nothing; the signature is checked before.
QString causeBitmap(const QByteArray& contenu) {
    const auto* o = reinterpret_cast<const unsigned char*>(contenu.constData());
    const auto taille = std::int64_t(contenu.size());
    auto u16 = [o](int i) { return std::int64_t(o[i] | o[i + 1] << 8); };
    auto u32 = [o](int i) {
        return std::int64_t(std::uint32_t(o[i] | o[i + 1] << 8 | o[i + 2] << 16) | std::uint32_t(o[i + 3]) << 24);
    };
    const QString tronque = QString::fromUtf8(TRONQUE), abime = QString::fromUtf8(DONNEES_ABIMEES);
    if (taille < 14 + 4) return tronque;  // the file header and the size of the next one
    const std::int64_t debutPixels = u32(10);
    const std::int64_t entete = u32(14);
    // The headers Qt's reader knows: OS/2's (12 and 64 bytes) and those of
    // Windows (40, 108 and 124 bytes).
    if (entete != 12 && entete != 40 && entete != 64 && entete != 108 && entete != 124) return abime;
    if (taille < 14 + entete) return tronque;
    std::int64_t largeur, hauteur, bits, compression = 0;
    if (entete == 12) {  // the old OS/2 header
        largeur = u16(18);
        hauteur = u16(20);
        bits = u16(24);
    } else {
        largeur = std::int32_t(u32(18));
        hauteur = std::int32_t(u32(22));
        bits = u16(28);
        compression = u32(30);
    }
    if (largeur <= 0 || hauteur == 0 || bits == 0) return abime;
    if (debutPixels >= taille) return tronque;
    if (hauteur < 0) hauteur = -hauteur;  // rows stored top down
    switch (compression) {
        case 0:    // BI_RGB
        case 3:    // BI_BITFIELDS
        case 6: {  // BI_ALPHABITFIELDS
            // Width < 2^31 and bits < 2^16: the row size fits; the rows are
            // counted against the bytes left rather than multiplied, since
            // a declared 2^31 x 2^31 picture overflows any product.
            const std::int64_t ligne = (largeur * bits + 31) / 32 * 4;
            if (hauteur > (taille - debutPixels) / ligne) return tronque;
            break;
        }
        case 1:  // BI_RLE8
        case 2:  // BI_RLE4
            if (o[taille - 2] != 0 || o[taille - 1] != 1) return tronque;
            break;
        default:
            break;
    }
    if (tropGrande(std::uint32_t(largeur), std::uint32_t(hauteur))) return QString::fromUtf8(TROP_GRANDE);
    return {};
}

// ---- PNG --------------------------------------------------------------------

struct LecturePng {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::jmp_buf saut;
    char message[200] = {};
    const unsigned char* donnees = nullptr;
    std::size_t taille = 0;
    std::size_t position = 0;
    png_uint_32 lignesMontrees = 0;  // rows from the top that show; 0: all
    bool enteteSeulement = false;    // the header checked, no row decoded
};

[[noreturn]] void erreurPng(png_structp png, png_const_charp message) {
    auto* lecture = static_cast<LecturePng*>(png_get_error_ptr(png));
    copierMessage(lecture->message, sizeof lecture->message, message);
    std::longjmp(lecture->saut, 1);
}

void avertissementPng(png_structp, png_const_charp) {}

void lireOctetsPng(png_structp png, png_bytep destination, png_size_t nombre) {
    auto* lecture = static_cast<LecturePng*>(png_get_io_ptr(png));
    if (nombre > lecture->taille - lecture->position) png_error(png, TRONQUE);
    std::memcpy(destination, lecture->donnees + lecture->position, nombre);
    lecture->position += nombre;
}

// Decodes into ARGB32. Any libpng error leaves through erreurPng.
void decoderPng(LecturePng& lecture, QImage& image) {
    png_structp png = lecture.png;
    png_infop info = lecture.info;
    png_set_read_fn(png, &lecture, lireOctetsPng);
    png_read_info(png, info);

    const png_uint_32 largeur = png_get_image_width(png, info);
    const png_uint_32 hauteur = png_get_image_height(png, info);
    const int typeCouleur = png_get_color_type(png, info);
    const int profondeur = png_get_bit_depth(png, info);

    if (profondeur == 16) png_set_scale_16(png);
    if (typeCouleur == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (typeCouleur == PNG_COLOR_TYPE_GRAY && profondeur < 8) png_set_expand_gray_1_2_4_to_8(png);
    const bool transparence = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparence) png_set_tRNS_to_alpha(png);
    if (typeCouleur == PNG_COLOR_TYPE_GRAY || typeCouleur == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if ((typeCouleur & PNG_COLOR_MASK_ALPHA) == 0 && !transparence) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        // QImage::Format_ARGB32 holds 0xAARRGGBB words: B, G, R, A in memory on a
        // little-endian machine, A, R, G, B on a big-endian one.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
#else
    png_set_swap_alpha(png);
#endif
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    if (png_get_bit_depth(png, info) != 8 || png_get_channels(png, info) != 4 ||
        png_get_rowbytes(png, info) != std::size_t(largeur) * 4)
        png_error(png, "format de pixels inattendu");
    if (tropGrande(largeur, hauteur)) png_error(png, TROP_GRANDE);
    if (lecture.enteteSeulement) return;

    // An opaque picture is kept opaque, which draws much faster; one with
    // transparency is premultiplied once here rather than at every paint.
    const bool opaque = (typeCouleur & PNG_COLOR_MASK_ALPHA) == 0 && !transparence;
    // Rows below those that show are not decoded (an interlaced picture
    // spreads every row over its passes, so it is read whole).
    const bool partielle = passes == 1 && lecture.lignesMontrees > 0 && lecture.lignesMontrees < hauteur;
    const png_uint_32 lignes = partielle ? lecture.lignesMontrees : hauteur;
    image = QImage(int(largeur), int(lignes), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull()) png_error(png, MEMOIRE);
    for (int passe = 0; passe < passes; ++passe)
        for (png_uint_32 y = 0; y < lignes; ++y) png_read_row(png, image.scanLine(int(y)), nullptr);
    if (!partielle) png_read_end(png, nullptr);
}

bool protegerPng(LecturePng& lecture, QImage& image) {
    if (setjmp(lecture.saut)) return false;
    decoderPng(lecture, image);
    return true;
}

// ---- JPEG -------------------------------------------------------------------

struct ErreurJpeg {
    jpeg_error_mgr pub;  // first, so that the library's pointer is ours
    std::jmp_buf saut;
    char message[JMSG_LENGTH_MAX];  // ours, in French; empty when libjpeg refused
    int code;                       // libjpeg's message code of the refusal
    int numeroSysteme;              // errno of a failed write, 0 otherwise
};

[[noreturn]] void sortieJpeg(j_common_ptr info) {
    auto* erreur = reinterpret_cast<ErreurJpeg*>(info->err);
    erreur->numeroSysteme = info->err->msg_code == JERR_FILE_WRITE ? errno : 0;
    erreur->code = info->err->msg_code;
    std::longjmp(erreur->saut, 1);
}

// Warnings of the decoder mean corrupt data (a premature end of file, a
// damaged segment): they end the load as errors do. Trace messages are dropped.
void messageJpeg(j_common_ptr info, int niveau) {
    if (niveau < 0) sortieJpeg(info);
}

void silenceJpeg(j_common_ptr) {}

void installerErreurJpeg(ErreurJpeg& erreur) {
    jpeg_std_error(&erreur.pub);
    erreur.pub.error_exit = sortieJpeg;
    erreur.pub.emit_message = messageJpeg;
    erreur.pub.output_message = silenceJpeg;
    erreur.message[0] = '\0';
    erreur.code = 0;
    erreur.numeroSysteme = 0;
}

// Why libjpeg refused a picture, in French: its message code said as one of
// the causes of a damaged picture.
QString causeJpeg(const ErreurJpeg& erreur) {
    if (erreur.message[0] != '\0') return QString::fromUtf8(erreur.message);
    switch (erreur.code) {
        case JWRN_JPEG_EOF:
        case JERR_INPUT_EOF:
            return QString::fromUtf8(TRONQUE);
        case JERR_OUT_OF_MEMORY:
            return QString::fromUtf8(MEMOIRE);
        case JERR_IMAGE_TOO_BIG:
        case JERR_WIDTH_OVERFLOW:
            return QString::fromUtf8(TROP_GRANDE);
        case JERR_SOF_UNSUPPORTED:
        case JERR_ARITH_NOTIMPL:
        case JERR_NOT_COMPILED:
        case JERR_NOTIMPL:
        case JERR_CONVERSION_NOTIMPL:
            return QStringLiteral("sorte de JPEG non prise en charge");
        default:
            return QString::fromUtf8(DONNEES_ABIMEES);
    }
}

struct LectureJpeg {
    jpeg_decompress_struct info;
    ErreurJpeg erreur;
    const unsigned char* donnees;
    unsigned long taille;
    Affichage affichage;
    bool enteteSeulement = false;  // the header checked, no row decoded
};

// The smallest scale, in eighths, at which a picture of largeur x hauteur
// is still at least as large as it is drawn fitted into the box.
unsigned int huitiemesUtiles(JDIMENSION largeur, JDIMENSION hauteur, QSize cadre) {
    if (cadre.width() <= 0 || cadre.height() <= 0) return 8;
    const QSize dessinee = QSize(int(largeur), int(hauteur)).scaled(cadre, Qt::KeepAspectRatio);
    if (dessinee.width() >= int(largeur)) return 8;  // drawn at its own size
    for (unsigned int m = 1; m < 8; ++m)
        if ((largeur * m + 7) / 8 >= JDIMENSION(dessinee.width()) &&
            (hauteur * m + 7) / 8 >= JDIMENSION(dessinee.height()))
            return m;
    return 8;
}

// False, with its message, for a picture refused before decoding.
bool decoderJpeg(LectureJpeg& lecture, QImage& image) {
    jpeg_decompress_struct* info = &lecture.info;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, lecture.donnees, lecture.taille);
    jpeg_read_header(info, TRUE);
    // The declared size is judged as soon as the header is read: starting the
    // decompression reserves buffers for the whole picture (for a progressive
    // file, every coefficient of it), which a damaged header makes huge.
    if (tropGrande(info->image_width, info->image_height)) {
        std::snprintf(lecture.erreur.message, sizeof lecture.erreur.message, "image trop grande : %u x %u pixels",
                      unsigned(info->image_width), unsigned(info->image_height));
        return false;
    }
    if (lecture.enteteSeulement) return true;

    const bool cmjn = info->jpeg_color_space == JCS_CMYK || info->jpeg_color_space == JCS_YCCK;
    info->out_color_space = cmjn ? JCS_CMYK : JCS_RGB;
    const Affichage& affichage = lecture.affichage;
    if (affichage.mode == Affichage::Reduite || affichage.mode == Affichage::Etiree) {
        // Stretched, it is drawn at the box's own size whatever its proportions.
        const QSize cadre = affichage.mode == Affichage::Reduite
                                ? affichage.cadre
                                : QSize(int(info->image_width), int(info->image_height))
                                      .scaled(affichage.cadre, Qt::KeepAspectRatioByExpanding);
        info->scale_num = huitiemesUtiles(info->image_width, info->image_height, cadre);
        info->scale_denom = 8;
    }
    jpeg_start_decompress(info);

    // Shown from its corner: the columns right of the box are not converted
    // (the crop keeps whole blocks) and the rows below it are not decoded.
    JDIMENSION hauteur = info->output_height;
    if (affichage.mode == Affichage::Coin && affichage.cadre.isValid()) {
        JDIMENSION gauche = 0, largeurMontree = JDIMENSION(std::max(1, affichage.cadre.width()));
        if (largeurMontree < info->output_width) jpeg_crop_scanline(info, &gauche, &largeurMontree);
        hauteur = std::min(hauteur, JDIMENSION(std::max(1, affichage.cadre.height())));
    }
    const JDIMENSION largeur = info->output_width;
    const int composantes = info->output_components;
    if (composantes != (cmjn ? 4 : 3)) ERREXIT(info, JERR_CONVERSION_NOTIMPL);

    image = QImage(int(largeur), int(hauteur), QImage::Format_RGB32);
    if (image.isNull()) ERREXIT1(info, JERR_OUT_OF_MEMORY, 1);
    // The row buffer belongs to the library's pool and goes with the object.
    JSAMPARRAY ligne = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                  largeur * JDIMENSION(composantes), 1);
    const bool inverse = info->saw_Adobe_marker;
    while (info->output_scanline < hauteur) {
        const int y = int(info->output_scanline);
        jpeg_read_scanlines(info, ligne, 1);
        const JSAMPLE* source = ligne[0];
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (!cmjn) {
            for (JDIMENSION x = 0; x < largeur; ++x, source += 3) pixels[x] = qRgb(source[0], source[1], source[2]);
        } else {
            // Adobe writes CMYK inverted (0 = full ink); others do not.
            for (JDIMENSION x = 0; x < largeur; ++x, source += 4) {
                int c = source[0], m = source[1], j = source[2], k = source[3];
                if (!inverse) {
                    c = 255 - c;
                    m = 255 - m;
                    j = 255 - j;
                    k = 255 - k;
                }
                pixels[x] = qRgb(c * k / 255, m * k / 255, j * k / 255);
            }
        }
    }
    if (hauteur == info->output_height)
        jpeg_finish_decompress(info);
    else
        jpeg_abort_decompress(info);  // the rows below do not show
    return true;
}

bool protegerLectureJpeg(LectureJpeg& lecture, QImage& image) {
    if (setjmp(lecture.erreur.saut)) return false;
    return decoderJpeg(lecture, image);
}

struct EcritureJpeg {
    jpeg_compress_struct info;
    ErreurJpeg erreur;
    std::FILE* fichier;
    const QImage* rgb;  // Format_RGB888: the 24-bit rows, R, G, B
    int qualite;
};

void encoderJpeg(EcritureJpeg& ecriture) {
    jpeg_compress_struct* info = &ecriture.info;
    jpeg_create_compress(info);
    jpeg_stdio_dest(info, ecriture.fichier);
    info->image_width = JDIMENSION(ecriture.rgb->width());
    info->image_height = JDIMENSION(ecriture.rgb->height());
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    jpeg_set_defaults(info);  // JFIF header, YCbCr, Huffman, sequential
    jpeg_set_quality(info, ecriture.qualite, TRUE);
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height) {
        JSAMPROW ligne = const_cast<JSAMPROW>(ecriture.rgb->constScanLine(int(info->next_scanline)));
        jpeg_write_scanlines(info, &ligne, 1);
    }
    jpeg_finish_compress(info);
}

bool protegerEcritureJpeg(EcritureJpeg& ecriture) {
    if (setjmp(ecriture.erreur.saut)) return false;
    encoderJpeg(ecriture);
    return true;
}

struct FermeFichier {
    void operator()(std::FILE* fichier) const { std::fclose(fichier); }
};

}  // namespace

namespace {

QImage lirePng(const QString& chemin, const Affichage& affichage, bool enteteSeulement) {
    const QString complet = CheminDonnees(chemin);
    const QByteArray contenu = lireFichier(complet);
    verifierSignature(complet, contenu, QByteArray("\x89PNG\r\n\x1a\n", 8), QStringLiteral("PNG"));
    const auto* octets = reinterpret_cast<const unsigned char*>(contenu.constData());

    LecturePng lecture;
    lecture.donnees = octets;
    lecture.taille = std::size_t(contenu.size());
    lecture.enteteSeulement = enteteSeulement;
    if (affichage.mode == Affichage::Coin && affichage.cadre.height() > 0)
        lecture.lignesMontrees = png_uint_32(affichage.cadre.height());
    lecture.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &lecture, erreurPng, avertissementPng);
    if (lecture.png) lecture.info = png_create_info_struct(lecture.png);
    struct Liberation {
        LecturePng& l;
        ~Liberation() { png_destroy_read_struct(&l.png, l.info ? &l.info : nullptr, nullptr); }
    } liberation{lecture};
    if (!lecture.png || !lecture.info)
        throw EInvalidGraphic(MessageImageInvalide(complet, QStringLiteral("PNG"), QString::fromUtf8(MEMOIRE)));

    QImage image;
    if (!protegerPng(lecture, image))
        throw EInvalidGraphic(MessageImageInvalide(complet, QStringLiteral("PNG"), causePng(lecture.message)));
    return image;
}

QImage lireJpeg(const QString& chemin, const Affichage& affichage, bool enteteSeulement) {
    const QString complet = CheminDonnees(chemin);
    const QByteArray contenu = lireFichier(complet);
    // The start-of-image marker, and the next marker's first byte.
    verifierSignature(complet, contenu, QByteArray("\xFF\xD8\xFF", 3), QStringLiteral("JPEG"));

    LectureJpeg lecture;
    std::memset(&lecture.info, 0, sizeof lecture.info);
    installerErreurJpeg(lecture.erreur);
    lecture.info.err = &lecture.erreur.pub;
    lecture.donnees = reinterpret_cast<const unsigned char*>(contenu.constData());
    lecture.taille = static_cast<unsigned long>(contenu.size());
    lecture.affichage = affichage;
    lecture.enteteSeulement = enteteSeulement;
    struct Liberation {
        jpeg_decompress_struct& info;
        ~Liberation() { jpeg_destroy_decompress(&info); }
    } liberation{lecture.info};

    QImage image;
    if (!protegerLectureJpeg(lecture, image))
        throw EInvalidGraphic(MessageImageInvalide(complet, QStringLiteral("JPEG"), causeJpeg(lecture.erreur)));
    return image;
}

QImage lireBmp(const QString& chemin, bool enteteSeulement) {
    const QString complet = CheminDonnees(chemin);
    QByteArray contenu = lireFichier(complet);
    const QString sorte = QStringLiteral("bitmap");
    verifierSignature(complet, contenu, QByteArray("BM"), sorte);
    if (const QString cause = causeBitmap(contenu); !cause.isEmpty())
        throw EInvalidGraphic(MessageImageInvalide(complet, sorte, cause));
    QBuffer tampon(&contenu);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon, "bmp");
    lecteur.setAutoDetectImageFormat(false);
    // What Qt's reader refuses past the checks above is damaged data.
    const auto abimee = [&] {
        return EInvalidGraphic(MessageImageInvalide(complet, sorte, QString::fromUtf8(DONNEES_ABIMEES)));
    };
    if (enteteSeulement) {
        if (!lecteur.canRead() || !lecteur.size().isValid()) throw abimee();
        return {};
    }
    QImage image = lecteur.read();
    if (image.isNull()) throw abimee();
    return image;
}

// The reader chosen by the extension; with enteteSeulement, the file is read
// and its header checked, and no pixel is decoded.
QImage lireImage(const QString& chemin, const Affichage& affichage, bool enteteSeulement) {
    const QString complet = CheminDonnees(chemin);
    const QString extension = QFileInfo(complet).suffix();
    const QString minuscule = extension.toLower();
    if (minuscule == QLatin1String("png")) return lirePng(complet, affichage, enteteSeulement);
    if (minuscule == QLatin1String("jpg") || minuscule == QLatin1String("jpeg"))
        return lireJpeg(complet, affichage, enteteSeulement);
    if (minuscule == QLatin1String("bmp")) return lireBmp(complet, enteteSeulement);
    throw EInvalidGraphic(MessageExtensionInconnue(extension));
}

}  // namespace

QImage ChargerPng(const QString& chemin, const Affichage& affichage) {
    return lirePng(chemin, affichage, false);
}

QImage ChargerJpeg(const QString& chemin, const Affichage& affichage) {
    return lireJpeg(chemin, affichage, false);
}

QImage ChargerImage(const QString& chemin, const Affichage& affichage) {
    return lireImage(chemin, affichage, false);
}

void VerifierImage(const QString& chemin) {
    lireImage(chemin, {}, true);
}

namespace {

// Encodes the 24-bit rows into an open file; the cause of a failure, or
// nothing.
QString ecrireJpeg(std::FILE* fichier, const QImage& rgb, int qualite) {
    EcritureJpeg ecriture;
    std::memset(&ecriture.info, 0, sizeof ecriture.info);
    installerErreurJpeg(ecriture.erreur);
    ecriture.info.err = &ecriture.erreur.pub;
    ecriture.fichier = fichier;
    ecriture.rgb = &rgb;
    ecriture.qualite = qualite;
    bool reussi;
    {
        struct Liberation {
            jpeg_compress_struct& info;
            ~Liberation() { jpeg_destroy_compress(&info); }
        } liberation{ecriture.info};
        reussi = protegerEcritureJpeg(ecriture);
    }
    if (reussi) return {};
    if (ecriture.erreur.numeroSysteme != 0) return CauseSysteme(ecriture.erreur.numeroSysteme, Operation::Ecriture);
    if (ecriture.erreur.code == JERR_OUT_OF_MEMORY) return CauseSysteme(ENOMEM);
    return QStringLiteral("L'image n'a pas pu être encodée en JPEG.");
}

// The same picture into this copy's folder kept in memory.
void enregistrerJpegEnMemoire(const QImage& rgb, const QString& complet, int qualite) {
    char* tampon = nullptr;
    std::size_t taille = 0;
    std::FILE* flux = ::open_memstream(&tampon, &taille);
    if (!flux) throw EFCreateError(MessageCreationImpossible(complet, CauseSysteme(errno, Operation::Ecriture)));
    const QString cause = ecrireJpeg(flux, rgb, qualite);
    const bool ferme = std::fclose(flux) == 0;
    const QByteArray contenu(tampon, qsizetype(taille));
    std::free(tampon);
    if (!cause.isEmpty()) throw EFCreateError(MessageCreationImpossible(complet, cause));
    if (!ferme) throw EFCreateError(MessageCreationImpossible(complet, CauseSysteme(ENOMEM)));
    EcrireEnMemoire(complet, contenu);
}

}  // namespace

void EnregistrerJpeg(const QImage& image, const QString& chemin, int qualite) {
    const QString complet = CheminDonnees(chemin);
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) throw EInvalidGraphic(MessageCreationImpossible(complet, QStringLiteral("L'image est vide.")));
    if (DansDossierEnMemoire(complet)) {
        enregistrerJpegEnMemoire(rgb, complet, qualite);
        return;
    }

    // The picture is written under a hidden name of its own beside the file
    // and renamed over it once complete, so a failed save leaves the old file
    // whole and two saves of one file never write into the same temporary file.
    const QByteArray nomFinal = QFile::encodeName(complet);
    QByteArray nomProvisoire;
    std::unique_ptr<std::FILE, FermeFichier> fichier;
    const int fd = CreerFichierProvisoire(complet, nomProvisoire);
    int numero = errno;
    if (fd >= 0) {
        fichier.reset(::fdopen(fd, "wb"));
        if (!fichier) {
            numero = errno;
            ::close(fd);
            std::remove(nomProvisoire.constData());
        }
    }
    if (!fichier) {
        const QString cause = numero == ENOENT ? CauseSysteme(ENOTDIR) : CauseSysteme(numero, Operation::Ecriture);
        throw EFCreateError(MessageCreationImpossible(complet, cause));
    }
    struct Effacement {
        const char* nom;
        bool actif = true;
        ~Effacement() {
            if (actif) std::remove(nom);
        }
    } effacement{nomProvisoire.constData()};

    const QString cause = ecrireJpeg(fichier.get(), rgb, qualite);
    if (!cause.isEmpty()) throw EFCreateError(MessageCreationImpossible(complet, cause));
    const bool ecrit = std::ferror(fichier.get()) == 0;
    const int fermeture = std::fclose(fichier.release());
    if (!ecrit || fermeture != 0) {
        numero = errno;
        throw EFCreateError(
            MessageCreationImpossible(complet, CauseSysteme(numero != 0 ? numero : EIO, Operation::Ecriture)));
    }
    if (std::rename(nomProvisoire.constData(), nomFinal.constData()) != 0) {
        numero = errno;
        throw EFCreateError(MessageCreationImpossible(complet, CauseSysteme(numero, Operation::Ecriture)));
    }
    effacement.actif = false;
}
