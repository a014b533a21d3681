/*
 * Describes the device and passes addresses, mail and copied text on to the desktop through SDL. A
 * recording system takes the same calls but notes them in public fields instead. Mail goes out as
 * an address through openUrl(), so the same check of schemes governs it. Suspending and resuming
 * are reported to listeners by signals.
 */
#include "platform/native/system.hpp"

#include <SDL.h>
#include <sys/utsname.h>

#include "core/digest.hpp"
#include "core/log.hpp"
#include "core/text.hpp"
#include "core/url.hpp"

namespace zq {
namespace {

std::string lastingDeviceId(const Path& file) {
  std::string id = trim(readFile(file).value_or(""));
  if (id.empty()) {
    id = randomToken(16);
    // If saving fails the id still serves this run, but the next run makes another.
    if (!writeFile(file, id)) {
      log::warn("The device id cannot be saved:", file);
    }
  }
  return id;
}

DeviceInfo describeDevice(const Path& dataFolder) {
  utsname name{};
  uname(&name);
  return {.platform = toLower(name.sysname),
          .platformVersion = name.release,
          .model = fmt::format("{} {}", name.sysname, name.machine),
          .deviceId = lastingDeviceId(dataFolder / "device_id")};
}

/// The schemes for which a desktop application has registered.
std::set<std::string> registeredSchemes() {
  // The line "x-scheme-handler/mailto=some.desktop;" yields "mailto", the part between the prefix
  // and the "=". A cache that cannot be read adds nothing.
  constexpr std::string_view HANDLER = "x-scheme-handler/";
  const char* home = std::getenv("HOME");
  std::set<std::string> schemes;
  for (const Path& share : {Path("/usr/share"), Path(home ? home : "") / ".local/share"}) {
    const auto cache = readFile(share / "applications/mimeinfo.cache");
    for (const std::string& line : split(cache.value_or(""), "\n")) {
      if (line.starts_with(HANDLER)) {
        schemes.insert(line.substr(HANDLER.size(), line.find('=') - HANDLER.size()));
      }
    }
  }
  return schemes;
}

/// In a mail address "+" is not a space.
std::string encodeMailField(std::string_view text) {
  return replaceAll(urlEncode(text), "+", "%20");
}

}  // namespace

System::System(const Path& dataFolder, Mode mode)
    : device(describeDevice(dataFolder)), mode_(mode) {
  if (mode == Mode::desktop) {
    // Adds to the schemes known by default; those already there stay single.
    handledSchemes.merge(registeredSchemes());
  }
}

bool System::canOpenUrl(std::string_view url) const {
  return isOpenableAddress(url) && handledSchemes.contains(Url::parse(url).scheme);
}

bool System::openUrl(const std::string& url) {
  // A refused address and a failure in SDL both fall through to the one log line and false.
  if (canOpenUrl(url)) {
    if (mode_ == Mode::recording) {
      openedUrls.push_back(url);
      return true;
    }
    if (SDL_OpenURL(url.c_str()) == 0) {
      return true;
    }
  }
  // The rest of an address may hold a token.
  log::print("An address was not opened. Its scheme:", Url::parse(url).scheme);
  return false;
}

bool System::openMail(const Mail& mail) {
  std::string url = "mailto:" + mail.to;
  if (!mail.subject.empty() || !mail.body.empty()) {
    // Once either field is filled both are written, so the subject "Hi" alone gives
    // "?subject=Hi&body=".
    url += "?subject=" + encodeMailField(mail.subject) + "&body=" + encodeMailField(mail.body);
  }
  return openUrl(url);
}

bool System::copyText(const std::string& text) {
  // Kept in both modes, even if the clipboard then refuses the text.
  copiedText = text;
  return mode_ == Mode::recording || SDL_SetClipboardText(text.c_str()) == 0;
}

void System::setKeepAwake(bool isOn) {
  if (mode_ == Mode::desktop) {
    isOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
}

void System::suspend() {
  // The flag is set before the signal, so a listener that calls suspend() again does nothing, and
  // isSuspended() already answers true.
  if (!std::exchange(isSuspended_, true)) {
    suspended.emit();
  }
}

void System::resume() {
  if (std::exchange(isSuspended_, false)) {
    resumed.emit();
  }
}

}  // namespace zq
