// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/fontfile.h"

#include <QChar>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <mutex>

#include "render/textcodec.h"

#ifdef VUN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vun {

std::optional<FontFileStamp> stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FontFileStamp{
        path, static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

namespace {

// How this run loads its fonts: set once, before the first font, by whichever thread draws first.
struct FontLoading {
    std::mutex mutex;
    std::atomic<bool> started = false;
    bool system = false;
    std::vector<ListedFontFile> listed;  // when the run draws from listed files
    bool listed_failed = false;          // the listed files could not all be loaded
    std::vector<FaceToList> to_list;
    std::future<std::vector<std::optional<ListedFontFile>>> listing;
};

FontLoading& fontLoading() {
    static FontLoading loading;
    return loading;
}

std::string environment(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : otherwise;
}

void appendStamp(std::string& stamp, const std::string& place) {
    struct stat status {};
    stamp += place;
    if (::stat(place.c_str(), &status) == 0)
        stamp += " " + std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
                 std::to_string(status.st_mtim.tv_nsec);
    stamp += "\n";
}

// A file edited in place leaves its folder's time as it was, so each file of a configuration
// folder is stamped too (through its link, where it is one).
void appendFolderFiles(std::string& stamp, const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) appendStamp(stamp, folder + "/" + name);
}

}  // namespace

std::string fontConfigurationStamp() {
    const std::string home = environment("HOME", "");
    const std::string user = environment("XDG_CONFIG_HOME", home + "/.config") + "/fontconfig";
    std::string stamp =
        environment("FONTCONFIG_PATH", "") + "\n" + environment("FONTCONFIG_SYSROOT", "") + "\n";
#ifdef VUN_HAVE_FONTCONFIG
    stamp += "fontconfig " + std::to_string(FcGetVersion()) + "\n";
#endif
    // The system's configuration and the caches that installing a font package renews, and the
    // user's own configuration and font folders.
    for (const std::string& place :
         {environment("FONTCONFIG_FILE", "/etc/fonts/fonts.conf"), std::string("/etc/fonts/conf.d"),
          std::string("/var/cache/fontconfig"), user,
          environment("XDG_DATA_HOME", home + "/.local/share") + "/fonts", home + "/.fonts"})
        appendStamp(stamp, place);
    for (const std::string& folder : {std::string("/etc/fonts/conf.d"), user, user + "/conf.d"})
        appendFolderFiles(stamp, folder);
    return stamp;
}

#ifdef VUN_HAVE_FONTCONFIG

namespace {

std::string stringOf(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
    return reinterpret_cast<const char*>(value);
}

// The face that the system's configuration chooses for `face` at `weight`, asked for as Qt asks:
// its family at the weight wanted, upright; null when it chooses none.
FcPattern* faceMatch(const std::string& face, int weight) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return nullptr;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT,
                        FcWeightFromOpenType(weight <= 0 ? 400 : std::clamp(weight, 1, 1000)));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

// What Qt takes from the configuration for a panel font, which asks for full hinting and no
// antialiasing (so Qt leaves the configuration's hinting, hint style, antialiasing and subpixel
// order aside), with the settings FreeType draws by where the configuration names none.
struct DrawingSettings {
    bool valid = false;
    FcBool autohint = FcFalse;
    int lcd_filter = FC_LCD_DEFAULT;
    FcBool embolden = FcFalse;
    FcMatrix matrix{1, 0, 0, 1};
    bool operator==(const DrawingSettings& o) const {
        return valid == o.valid && autohint == o.autohint && lcd_filter == o.lcd_filter &&
               embolden == o.embolden && FcMatrixEqual(&matrix, &o.matrix);
    }
};

// The face in `set` that `file` holds at `index`, when it is the only face of that file there.
FcPattern* onlyFaceOfFile(FcFontSet* set, const std::string& file, int index) {
    FcPattern* found = nullptr;
    int faces = 0;
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
        if (stringOf(set->fonts[i], FC_FILE) != file) continue;
        int at = -1;
        ++faces;
        if (FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &at) == FcResultMatch && at == index)
            found = set->fonts[i];
    }
    return faces == 1 ? found : nullptr;
}

// The settings that `config` gives `face` at `pixel_size`, asked for as Qt asks for it when it
// makes the font: by the face's family and file. The file names the face, so the face chosen is
// this one (fontconfig ranks the file first), and what is left is how the configuration prepares it.
DrawingSettings drawingSettings(FcConfig* config, FcPattern* face, const std::string& family,
                                const std::string& file, int index, int pixel_size) {
    DrawingSettings settings;
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return settings;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
    FcPatternAddInteger(pattern, FC_INDEX, index);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixel_size);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcPattern* prepared = FcFontRenderPrepare(config, pattern, face);
    FcPatternDestroy(pattern);
    if (prepared == nullptr) return settings;
    settings.valid = true;
    FcPatternGetBool(prepared, FC_AUTOHINT, 0, &settings.autohint);
    FcPatternGetInteger(prepared, FC_LCD_FILTER, 0, &settings.lcd_filter);
    FcPatternGetBool(prepared, FC_EMBOLDEN, 0, &settings.embolden);
    FcMatrix* matrix = nullptr;
    if (FcPatternGetMatrix(prepared, FC_MATRIX, 0, &matrix) == FcResultMatch && matrix != nullptr)
        settings.matrix = *matrix;
    FcPatternDestroy(prepared);
    return settings;
}

// Whether the system's configuration gives the face the same settings at every pixel size up to
// `largest` as an empty configuration that holds only its file does. Qt asks for the face by the
// family of the file it found, whatever family the font named.
bool drawsAsAlone(const ListedFontFile& listed, int largest) {
    FcPattern* face = onlyFaceOfFile(FcConfigGetFonts(nullptr, FcSetSystem), listed.file.path, listed.index);
    FcConfig* bare = FcConfigCreate();
    if (face == nullptr || bare == nullptr) {
        if (bare != nullptr) FcConfigDestroy(bare);
        return false;
    }
    const auto* path = reinterpret_cast<const FcChar8*>(listed.file.path.c_str());
    FcPattern* alone_face =
        FcConfigAppFontAddFile(bare, path) == FcTrue
            ? onlyFaceOfFile(FcConfigGetFonts(bare, FcSetApplication), listed.file.path, listed.index)
            : nullptr;
    bool same = alone_face != nullptr;
    for (int size = 1; same && size <= largest; ++size) {
        const DrawingSettings alone =
            drawingSettings(bare, alone_face, listed.family, listed.file.path, listed.index, size);
        same = alone.valid &&
               alone == drawingSettings(nullptr, face, listed.family, listed.file.path, listed.index, size);
    }
    FcConfigDestroy(bare);
    return same;
}

// Whether no other installed face has the family and style of the one chosen: Qt's own font
// list knows a face by these alone.
bool onlyFaceOfItsName(const std::string& family, const std::string& style) {
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    if (pattern == nullptr || objects == nullptr) {
        if (pattern != nullptr) FcPatternDestroy(pattern);
        if (objects != nullptr) FcObjectSetDestroy(objects);
        return false;
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcFontSet* faces = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    const bool one = faces != nullptr && faces->nfont == 1;
    if (faces != nullptr) FcFontSetDestroy(faces);
    return one;
}

// Whether the face draws every character of the code page itself, so that Qt never looks for
// another face to draw one (control characters it draws from none).
bool holdsTheCodePage(FcPattern* match) {
    FcCharSet* characters = nullptr;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) != FcResultMatch || characters == nullptr)
        return false;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QString text = fromWindows1252(std::string_view(&byte, 1));
        for (const QChar c : text)
            if (c.category() != QChar::Other_Control && !FcCharSetHasChar(characters, c.unicode()))
                return false;
    }
    return true;
}

// The file for `face` at `weight` under the system's configuration, which is set up.
std::optional<ListedFontFile> listFontFile(const std::string& face, int weight, int largest) {
    FcPattern* match = faceMatch(face, weight);
    if (match == nullptr) return std::nullopt;
    std::optional<ListedFontFile> listed;
    const auto stamp = stampOf(stringOf(match, FC_FILE));
    int index = 0;
    FcBool scalable = FcFalse;
    if (stamp && FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) {
        listed = ListedFontFile{
            face, weight, *stamp, index, stringOf(match, FC_FAMILY), stringOf(match, FC_STYLE), 0};
        const bool same = FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable &&
                          !listed->family.empty() && onlyFaceOfItsName(listed->family, listed->style) &&
                          holdsTheCodePage(match) && drawsAsAlone(*listed, largest);
        listed->same_up_to = same ? largest : 0;
    }
    FcPatternDestroy(match);
    return listed;
}

std::vector<std::optional<ListedFontFile>> listFontFiles(const std::vector<FaceToList>& faces) {
    std::vector<std::optional<ListedFontFile>> files;
    for (const FaceToList& f : faces) files.push_back(listFontFile(f.face, f.weight, f.largest));
    return files;
}

// Lists the files asked for beside the drawing, once the system's configuration is set up.
void startListing(FontLoading& loading) {
    if (loading.to_list.empty() || loading.listing.valid()) return;
    loading.listing = std::async(std::launch::async | std::launch::deferred, listFontFiles, loading.to_list);
}

}  // namespace

#endif

namespace {

// The listed file that draws `wanted`, when one does.
const ListedFontFile* listedFor(const std::vector<ListedFontFile>& listed, const FontDescription& wanted) {
    const auto it = std::find_if(listed.begin(), listed.end(), [&](const ListedFontFile& l) {
        return l.face == wanted.face && l.weight == wanted.weight && wanted.height <= l.same_up_to;
    });
    return it == listed.end() ? nullptr : &*it;
}

#ifdef VUN_HAVE_FONTCONFIG
// Makes an empty configuration current and adds the listed files to Qt's fonts; where any of it
// fails, the system's configuration is set up in its place, with Qt's fonts as they were.
bool loadListedFiles(const std::vector<ListedFontFile>& listed) {
    FcConfig* empty = FcConfigCreate();
    if (empty == nullptr) return false;
    const bool current = FcConfigSetCurrent(empty) == FcTrue;
    // The current configuration holds its own reference.
    FcConfigDestroy(empty);
    bool added = current;
    std::vector<std::string> done;
    for (const ListedFontFile& l : listed) {
        if (!added) break;
        if (std::find(done.begin(), done.end(), l.file.path) != done.end()) continue;
        done.push_back(l.file.path);
        const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(l.file.path));
        added =
            id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QString::fromStdString(l.family));
    }
    if (added) return true;
    QFontDatabase::removeAllApplicationFonts();
    if (FcConfig* system = FcInitLoadConfigAndFonts()) {
        FcConfigSetCurrent(system);
        FcConfigDestroy(system);
    }
    return false;
}
#endif

}  // namespace

bool drawFromListedFiles(const std::vector<ListedFontFile>& files,
                         const std::vector<FontDescription>& drawn) {
    FontLoading& loading = fontLoading();
    const std::lock_guard lock(loading.mutex);
    if (loading.started.load() || files.empty()) return false;
    for (const FontDescription& wanted : drawn)
        if (listedFor(files, wanted) == nullptr) return false;
    for (const ListedFontFile& listed : files)
        if (listed.same_up_to <= 0 || stampOf(listed.file.path) != listed.file) return false;
#ifdef VUN_HAVE_FONTCONFIG
    loading.listed = files;
    return true;
#else
    return false;
#endif
}

std::string panelFontFamily(const FontDescription& wanted) {
    FontLoading& loading = fontLoading();
    const std::lock_guard lock(loading.mutex);
    const ListedFontFile* listed = listedFor(loading.listed, wanted);
    return listed != nullptr ? listed->family : wanted.face;
}

void noteFontConfigurationUsed() {
    FontLoading& loading = fontLoading();
    if (loading.started.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(loading.mutex);
    if (loading.started.load()) return;
#ifdef VUN_HAVE_FONTCONFIG
    if (!loading.listed.empty() && !loadListedFiles(loading.listed)) {
        loading.listed.clear();
        loading.listed_failed = true;
    }
    loading.system = loading.listed.empty();
    // Qt sets the configuration up next in any case; set up here, it is there for the listing.
    if (loading.system && !loading.to_list.empty() && FcInit() == FcTrue) startListing(loading);
#else
    loading.system = true;
#endif
    loading.started.store(true, std::memory_order_release);
}

bool listedFontFilesFailed() {
    FontLoading& loading = fontLoading();
    const std::lock_guard lock(loading.mutex);
    return loading.listed_failed;
}

void listFontFilesOnceConfigured(std::vector<FaceToList> faces) {
    FontLoading& loading = fontLoading();
    const std::lock_guard lock(loading.mutex);
    if (loading.listing.valid()) return;
    loading.to_list = std::move(faces);
#ifdef VUN_HAVE_FONTCONFIG
    if (loading.started.load() && loading.system) startListing(loading);
#endif
}

std::optional<std::vector<std::optional<ListedFontFile>>> listedFontFiles() {
    std::future<std::vector<std::optional<ListedFontFile>>> listing;
    {
        FontLoading& loading = fontLoading();
        const std::lock_guard lock(loading.mutex);
        listing = std::move(loading.listing);
        loading.to_list.clear();
    }
    if (!listing.valid()) return std::nullopt;
    return listing.get();
}

void spareUnusedFontConfiguration() {
#ifdef VUN_HAVE_FONTCONFIG
    if (fontLoading().started.load()) return;
    FcConfig* empty = FcConfigCreate();
    if (empty == nullptr) return;
    FcConfigSetCurrent(empty);
    // The current configuration holds its own reference.
    FcConfigDestroy(empty);
#endif
}

std::optional<FontFileStamp> fontFileOf([[maybe_unused]] const FontDescription& wanted) {
#ifdef VUN_HAVE_FONTCONFIG
    noteFontConfigurationUsed();
    {
        FontLoading& loading = fontLoading();
        const std::lock_guard lock(loading.mutex);
        if (const ListedFontFile* listed = listedFor(loading.listed, wanted))
            return stampOf(listed->file.path);
    }
    FcPattern* match = faceMatch(wanted.face, wanted.weight);
    if (match == nullptr) return std::nullopt;
    std::optional<FontFileStamp> stamp = stampOf(stringOf(match, FC_FILE));
    FcPatternDestroy(match);
    return stamp;
#else
    return std::nullopt;
#endif
}

}  // namespace vun
