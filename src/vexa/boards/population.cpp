#include "vexa/boards/population.h"

#include <algorithm>
#include <utility>

#include "vexa/common/buffer/buffer_memory_mgr.h"
#include "vexa/common/table.h"
#include "vexa/device/features/device_features.h"

namespace vexa {
namespace {

uint32_t CountOf(const WidgetRow& row, const VexaDeviceFeatures& features) {
  const auto& [first, count, counted, counter] = row.instances;
  if (!counted) return count;
  const uint32_t values = features.QueryNumValues(counter != VEXA_Feature_None ? counter : row.feature);
  return std::min(count, values - std::min(first, values));
}

uint32_t RegisterOffset(const WidgetRow& row, const VexaDeviceFeatures& features, uint32_t instance) {
  if (row.feature == VEXA_Feature_None) return 0;
  // The base first, then the instance's offset: a board's own store sees the two questions in that order. An absolute
  // value has no base to ask for.
  const uint64_t base = row.base != VEXA_Feature_None ? features.QueryInteger(row.base, 0) : 0;
  return static_cast<uint32_t>(base + features.QueryInteger(row.feature, instance));
}

void NameOne(VexaDevice& device, const WidgetRow& row, uint32_t position, const VexaDeviceFeatures& features) {
  const uint32_t instance = row.instances.first + position;
  std::ignore = device.AddWidget(row.name, row.description.For(position).c_str(), row.type, instance,
                                 RegisterOffset(row, features, instance));
}

QazStatus CreateOne(VexaDevice& device, const WidgetRow& row, uint32_t position, bool named,
                    const VexaDeviceFeatures& features) {
  const uint32_t instance = row.instances.first + position;
  std::unique_ptr<VexaWidget> created = row.create();
  VexaWidget& widget = *created;
  if (named && row.name != nullptr) {
    widget.SetName(row.name);
    widget.SetDescription(row.description.For(position).c_str());
    widget.SetRegisterOffset(RegisterOffset(row, features, instance));
  }
  if (row.handOver != nullptr) row.handOver(device, &widget, instance);
  if (const QazStatus status = device.MapWidget(std::move(created), row.type, instance); QazFailed(status)) {
    if (row.handOver != nullptr) row.handOver(device, nullptr, instance);
    return status;
  }
  if (const auto* bus = RowAt(row.buses, position)) widget.SetBus(*bus);
  if (row.adjust != nullptr) row.adjust(device, widget);
  return QAZ_STATUS_SUCCESS;
}

QazStatus Populate(VexaDevice& device, std::span<const WidgetRow> rows, bool named) {
  const VexaDeviceFeatures* features = device.GetDeviceFeatures();
  if (features == nullptr) return QAZ_STATUS_NULL;

  for (size_t first = 0; first < rows.size();) {
    size_t end = first + 1;
    while (end < rows.size() && rows[end].inPassesOfPrevious) ++end;
    const std::span<const WidgetRow> group = rows.subspan(first, end - first);
    // A board that names as it creates reads a row's count once; the others ask for it again before each pass.
    uint32_t count = CountOf(group.front(), *features);
    for (uint32_t position = 0; position < count; ++position) {
      for (const WidgetRow& row : group) VEXA_TRY(CreateOne(device, row, position, named, *features));
      if (!named) count = CountOf(group.front(), *features);
    }
    first = end;
  }
  return QAZ_STATUS_SUCCESS;
}

}  // namespace

std::string Description::For(uint32_t position) const {
  std::string result = text != nullptr ? text : "";
  if (const size_t at = result.find("%u"); at != std::string::npos) {
    result.replace(at, 2, std::to_string(firstNumber + position));
  }
  if (const size_t at = result.find("%s"); at != std::string::npos && position < words.size()) {
    result.replace(at, 2, words[position]);
  }
  return result;
}

QazStatus AddFeatures(VexaDevice& device, _VexaFeatureTable table) {
  VexaDeviceFeatures* features = device.GetDeviceFeatures();
  return features != nullptr ? features->AddTable(table, 0) : QAZ_STATUS_NULL;
}

QazStatus MapWidgets(VexaDevice& device, std::span<const WidgetRow> rows) { return Populate(device, rows, false); }
QazStatus MapNamedWidgets(VexaDevice& device, std::span<const WidgetRow> rows) { return Populate(device, rows, true); }

void NameWidgets(VexaDevice& device, std::span<const WidgetRow> rows) {
  const VexaDeviceFeatures* features = device.GetDeviceFeatures();
  if (features == nullptr) return;

  for (const WidgetRow& row : rows) {
    if (row.name == nullptr) continue;
    for (uint32_t position = 0; position < CountOf(row, *features); ++position) {
      NameOne(device, row, position, *features);
    }
  }
}

void IndexWidgets(VexaDevice& device, std::span<const WidgetRow> rows) {
  const VexaDeviceFeatures* features = device.GetDeviceFeatures();
  if (features == nullptr) return;

  for (const WidgetRow& row : rows) {
    if (row.name == nullptr) continue;
    for (uint32_t position = 0; position < row.indexed; ++position) NameOne(device, row, position, *features);
  }
}

QazStatus CreateMemoryMapper(VexaDevice& device, std::unique_ptr<VexaBufferMemoryMgr>& mapper) {
  const VexaDeviceFeatures* features = device.GetDeviceFeatures();
  if (features == nullptr) return QAZ_STATUS_NULL;

  mapper = std::make_unique<VexaBufferMemoryMgr>();
  VEXA_TRY(mapper->initialize(static_cast<uint32_t>(features->QueryInteger(VEXA_Feature_FrameBufferMemorySize, 0))));
  return QAZ_STATUS_SUCCESS;
}

}  // namespace vexa
