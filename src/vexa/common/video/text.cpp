#include "vexa/common/video/text.h"

#include <mutex>
#include <utility>

#include "vexa/common/video/text_identifiers.h"

using namespace vexa::text;

namespace {

constinit std::mutex instanceMutex;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// "VEXA_PixelFormat_RGB_DPX" becomes "RGBDPX".
std::string ValueWords(std::string name) {
  name.erase(0, name.find('_', name.find('_') + 1));
  ReplaceAll(name, "_", "");
  return name;
}

// "VEXA_VideoFormat_4096x2160p_2398_Quad" becomes "4K2160p2398": the width gives way to a marker, or to nothing.
std::string FormatWords(std::string name) {
  constexpr std::pair<const char*, const char*> kWidthMarkers[] = {
      {"2048x", "x2K_"}, {"3840x", "xQuad_"}, {"3860x", "xQuad_"}, {"4096x", "x4K_"}, {"4116x", "x4K_"}};

  ReplaceAll(name, "_Quad", "");
  for (const auto& [width, marker] : kWidthMarkers) ReplaceAll(name, width, marker);
  name = ValueWords(std::move(name));
  if (const size_t x = name.find('x'); x != std::string::npos) name.erase(0, x + 1);
  return name;
}

template <typename Value, size_t N>
void Fill(VexaTextMap<Value>& texts, const Identifier<Value> (&identifiers)[N],
          std::string (*words)(std::string) = ValueWords) {
  if (!texts.empty()) return;
  for (const auto& [value, name] : identifiers) texts.emplace(value, words(name));
  const int32_t highest = texts.rbegin()->first;
  for (int32_t value = 0; value < highest; ++value) texts.try_emplace(static_cast<Value>(value));
}

}  // namespace

VexaText* VexaText::mpThis = nullptr;

VexaText::VexaText() { VexaText::initializeEnumToStringMappings(); }

VexaText::~VexaText() = default;

VexaText* VexaText::GetInstance() {
  const std::lock_guard lock(instanceMutex);
  if (!mpThis) mpThis = new VexaText;
  return mpThis;
}

void VexaText::ReleaseInstance() {
  const std::lock_guard lock(instanceMutex);
  delete std::exchange(mpThis, nullptr);
}

void VexaText::initializeEnumToStringMappings() {
  Fill(mVideoFormatText, kVideoFormatNames, FormatWords);
  Fill(mPixelFormatText, kPixelFormatNames);
  Fill(mVideoStandardText, kVideoStandardNames);
  Fill(mVideoRateText, kVideoRateNames);
  Fill(mVideoColorSpaceText, kVideoColorSpaceNames);
  Fill(mTransportMapText, kTransportMapNames);
  Fill(mSDIIOModeText, kSDIIOModeNames);
  Fill(mVideoColoremitryText, kVideoColoremitryNames);
  Fill(mVideoEOTFText, kVideoEOTFNames);
}

void VexaText::Replace(std::string& text, const std::string& from, const std::string& to) {
  ReplaceAll(text, from, to);
}
