#pragma once
// Bundles: folders of resources.
//
// Each library of the project has one: its `Resources/` folder in the source tree, whose path the build gives
// the library's sources as VD_LIBRARY_RESOURCES (and its name as VD_LIBRARY_NAME). A library's code reaches
// its bundle with VD_LIBRARY_BUNDLE(). When VENDARO_RESOURCES_DIR is set, the bundle of library L is
// $VENDARO_RESOURCES_DIR/L instead (an installed program carries its resources there).
//
// The main bundle is the program's folder (the folder of the executable, or what setMainBundlePath gave).
//
// Inside a bundle:
//   Info.plist                 the information dictionary (XML or binary property list)
//   NAME.TYPE                  resources that every language shares
//   xx.lproj/, xx-YY.lproj/    per language: string tables (TABLE.strings) and localised resources
//   Base.lproj/                the base localisation
//   Other.bundle/              nested bundles (open them with atPath(pathForResource("Other", "bundle")))
// Resource names are plain names: a name with "/" or ".." is refused, so no name leaves the bundle.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Bundles/StringsFile.h"
#include "Foundation/Defaults/PropertyValue.h"
#include "Foundation/Objects/Object.h"

namespace platform {

// A picture resource found by name: the path of the file chosen and its size in points (pixels / scale).
struct BundleImage {
  std::string name;
  std::filesystem::path path;
  double width = 0;
  double height = 0;
  double scale = 1;  // 1, 2 or 3, from the file name's "@2x" / "@3x"
};

// Size in pixels from a PNG's header (no image library): nothing when the bytes are not a PNG.
struct PixelSize {
  uint32_t width = 0;
  uint32_t height = 0;
};
std::optional<PixelSize> pngPixelSize(std::string_view bytes);

class Bundle : public Object {
  VD_OBJECT(Bundle)

 public:
  using Path = std::filesystem::path;

  // The bundle at a folder, or nothing when there is no such folder. One object per folder, so caches are
  // shared by everyone who opens it.
  static Ref<Bundle> atPath(const Path& path);

  // The program's bundle. Its folder is the one set with setMainBundlePath, else the executable's folder.
  static Ref<Bundle> main();
  // Sets the main bundle's folder (the program at start-up; tests set a fixture folder). The test fixture
  // restores the default.
  static void setMainBundlePath(const Path& path);

  // The bundle of library `name`: $VENDARO_RESOURCES_DIR/name when that variable is set, else `defaultPath`.
  // Never null: a library without resources has an empty bundle whose look-ups find nothing. The library is
  // remembered, so forLibraryNamed finds it later.
  static Ref<Bundle> forLibrary(const std::string& name, const Path& defaultPath);
  // Records a library's default resources folder without opening it (a static registration may call this).
  static void registerLibrary(const std::string& name, const Path& defaultPath);
  // The bundle of a library registered earlier, or under $VENDARO_RESOURCES_DIR; nothing otherwise.
  static Ref<Bundle> forLibraryNamed(const std::string& name);

  // The user's preferred languages, process-wide (see Foundation/Bundles/Languages.h).
  static void setPreferredLanguages(const std::vector<std::string>& languages);
  static std::vector<std::string> preferredLanguages();

  const Path& bundlePath() const { return path_; }
  // Resources lie directly in the bundle folder.
  const Path& resourcePath() const { return path_; }

  // Info.plist as a dictionary (empty when the file is missing or unreadable: a warning is logged).
  const PropertyValue::Dictionary& infoDictionary() const;
  // A value of the information dictionary (a localised InfoPlist.strings entry wins for a string).
  std::optional<PropertyValue> objectForInfoDictionaryKey(const std::string& key) const;
  // CFBundleIdentifier, when the information dictionary has one.
  std::optional<std::string> bundleIdentifier() const;

  // The path of resource NAME.TYPE (TYPE may be empty, then NAME is the whole file name; a leading "." of TYPE
  // is ignored), searched in the bundle folder, then in the selected language's folders, then in "Base.lproj"
  // and "en.lproj", each within `subdirectory` when one is given. Folders count as resources (TYPE "lproj",
  // "bundle"). An empty NAME gives the first resource of the type. Nothing when not found or when the name
  // is not a plain name.
  std::optional<Path> pathForResource(const std::string& name, const std::string& type,
                                      const std::string& subdirectory = "") const;
  // The same in the folder of one language only ("es" searches es.lproj).
  std::optional<Path> pathForResource(const std::string& name, const std::string& type, const std::string& subdirectory,
                                      const std::string& localization) const;
  // All resources of a type in the bundle folder and in the selected language's folders (a shared resource
  // wins over a localised one of the same name), sorted by name.
  std::vector<Path> pathsForResourcesOfType(const std::string& type, const std::string& subdirectory = "") const;
  // pathForResource as a file URL ("file:///..."), percent-encoded.
  std::optional<std::string> URLForResource(const std::string& name, const std::string& type,
                                            const std::string& subdirectory = "") const;

  // The languages this bundle has folders for (the "xx.lproj" names without ".lproj", "Base" included).
  std::vector<std::string> localizations() const;
  // The folders searched for localised resources, most preferred first: the first preferred language that the
  // bundle has (with its parents), then "Base" and "en" when present.
  std::vector<std::string> preferredLocalizations() const;

  // The text of `key` in string table `table` ("Localizable" when empty) in the selected language, falling
  // back es-AR → es → Base → en and last to a TABLE.strings in the bundle folder itself. A missing key gives
  // `value` when that is not empty, else the key.
  std::string localizedString(const std::string& key, const std::string& value = "",
                              const std::string& table = "") const;
  // The same for one given language instead of the preferred ones ("pt-BR" searches pt-BR, pt, Base, en).
  std::string localizedStringForLanguage(const std::string& key, const std::string& value, const std::string& table,
                                         const std::string& language) const;
  // The whole table for a language folder ("es", "Base"), loaded once and then cached. Null when missing.
  std::shared_ptr<const StringsTable> stringsTable(const std::string& table, const std::string& localization) const;

  // A PNG picture by name: NAME@2x.png, NAME@3x.png or NAME.png (in that order of preference), found as
  // pathForResource finds resources. Nothing when there is none or the file is not a PNG.
  std::optional<BundleImage> imageNamed(const std::string& name) const;

  std::string description() const override;

  explicit Bundle(Path path);

 private:
  std::optional<Path> findResource(const std::string& file, const std::string& subdirectory,
                                   const std::vector<std::string>& localizations) const;
  std::optional<std::string> lprojFolder(const std::string& localization) const;
  std::vector<std::string> chainFor(const std::string& language) const;
  std::string lookUp(const std::string& key, const std::string& value, const std::string& table,
                     const std::vector<std::string>& chain) const;

  Path path_;

  mutable std::once_flag infoOnce_;
  mutable PropertyValue::Dictionary info_;
  mutable std::once_flag lprojOnce_;
  mutable std::map<std::string, std::string> lprojByTag_;  // normalised tag → folder name

  mutable std::mutex tablesMutex_;
  // (language folder or "" for the bundle root, table) → table, or null when the file is missing.
  mutable std::map<std::pair<std::string, std::string>, std::shared_ptr<const StringsTable>> tables_;
};

}  // namespace platform

// The bundle of the library whose code this is (its Resources/ folder).
#define VD_LIBRARY_BUNDLE() ::platform::Bundle::forLibrary(VD_LIBRARY_NAME, VD_LIBRARY_RESOURCES)
// Registers the calling library's bundle when the library loads; put once in one of its .cpp files.
#define VD_REGISTER_LIBRARY_BUNDLE()                                               \
  static const bool VD_CLASS_CONCAT(vdLibraryBundleRegistration_, __LINE__) = [] { \
    ::platform::Bundle::registerLibrary(VD_LIBRARY_NAME, VD_LIBRARY_RESOURCES);    \
    return true;                                                                   \
  }()
