#include "engine/fonts.h"

#include <SDL_ttf.h>

#include <filesystem>

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

namespace eng {
namespace {
std::string g_executable_dir;

// A font shipped with the program: the browser build packs its own subset in fonts/.
std::string font_beside_program() {
  namespace fs = std::filesystem;
  if (g_executable_dir.empty()) return {};
  for (const char* sub : {"fonts", "."}) {
    for (const char* name : {"ComicNeue-Bold.otf", "ComicNeue-Bold.ttf"}) {
      const fs::path candidate = fs::path(g_executable_dir) / sub / name;
      std::error_code ec;
      if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
  }
  return {};
}

#ifndef __EMSCRIPTEN__
// The file fontconfig picks for `pattern`, as every desktop program asks for its
// fonts. With a `family`, only a font of that family counts; without one, any
// scalable font fontconfig offers for the pattern does.
std::string fontconfig_file(FcConfig* config, const char* pattern_text, const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text));
  if (!pattern) return {};
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  std::string file;
  FcChar8* path = nullptr;
  FcChar8* found_family = nullptr;
  FcBool scalable = FcFalse;
  const bool right_family =
      !family || (FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch &&
                  FcStrCmpIgnoreCase(found_family, reinterpret_cast<const FcChar8*>(family)) == 0);
  if (right_family && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
      FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable) {
    file = reinterpret_cast<const char*>(path);
  }
  FcPatternDestroy(match);
  std::error_code ec;
  return !file.empty() && std::filesystem::is_regular_file(file, ec) ? file : std::string();
}
#endif

std::string find_font() {
  std::string path = font_beside_program();
#ifndef __EMSCRIPTEN__
  // A configuration of our own, let go once the file is known: fontconfig's
  // shared default one would stay allocated for the whole run.
  if (path.empty()) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    path = fontconfig_file(config, "Comic Neue:bold", "Comic Neue");
    if (path.empty()) path = fontconfig_file(config, "DejaVu Sans:bold", "DejaVu Sans");
    if (path.empty()) path = fontconfig_file(config, "sans-serif:bold", nullptr);
    FcConfigDestroy(config);
  }
#endif
  return path;
}
}  // namespace

void set_executable_dir(const std::string& dir) { g_executable_dir = dir; }
const std::string& executable_dir() { return g_executable_dir; }

std::string font_path() {
  static const std::string found = find_font();
  return found;
}

std::string font_problem() {
  const std::string path = font_path();
  if (path.empty()) return "no usable font: install Comic Neue or DejaVu Sans (the game asks fontconfig for them)";
  const std::lock_guard<std::mutex> lock(font_library_mutex());
  if (TTF_Init() != 0) return std::string("the font library cannot start: ") + TTF_GetError();
  TTF_Font* font = TTF_OpenFont(path.c_str(), 40);
  std::string problem;
  if (!font) {
    problem = "no usable font: " + path + " cannot be opened: " + TTF_GetError();
  } else {
    TTF_CloseFont(font);
  }
  TTF_Quit();
  return problem;
}

const char* font_name(Font f) {
  switch (f) {
    case Font::Cartoon40: return "Cartoon40";
    case Font::Cartoon65: return "Cartoon65";
    default: return "Cartoon100";
  }
}
double font_size(Font f) {
  switch (f) {
    case Font::Cartoon40: return 40;
    case Font::Cartoon65: return 65;
    default: return 100;
  }
}

std::mutex& font_library_mutex() {
  static std::mutex m;
  return m;
}

}  // namespace eng
