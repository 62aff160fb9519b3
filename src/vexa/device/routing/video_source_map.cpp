#include "vexa/device/routing/video_source_map.h"

#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/device/routing/video_source_tables.h"

QazStatus VexaVideoSourceMap::Initialize(std::string boardName, uint32_t version) {
  mTable.ChooseBoard(vexa::VideoSourceTables(), boardName, version);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoSourceMap::MapVideoSource(VexaVideoSource source, const std::string& bus, uint32_t& select) const {
  const _VexaVideoSourceElement* row = nullptr;
  VEXA_TRY(mTable.GetRow(source, row));
  if (vexa::IsOneOf(source, VEXA_VideoSource_Unused, VEXA_VideoSource_Black)) {
    select = 0;
    return QAZ_STATUS_SUCCESS;
  }
  if (row->source == VEXA_VideoSource_Unused) return QAZ_STATUS_NULL;
  if (row->bus != bus) return QAZ_STATUS_FAIL;
  select = row->select;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaVideoSourceMap::MapVideoSource(uint32_t select, const std::string& bus, VexaVideoSource& source) const {
  return mTable.FindSource(select, source, [&](const _VexaVideoSourceElement& row) { return row.bus == bus; });
}

QazStatus VexaVideoSourceMap::MapVideoSource(uint32_t select, VexaVideoSource& source) const {
  return mTable.FindSource(select, source);
}

QazStatus VexaVideoSourceMap::GetVideoSourceDescription(VexaVideoSource source, const char*& description) const {
  return mTable.GetDescription(source, description);
}
