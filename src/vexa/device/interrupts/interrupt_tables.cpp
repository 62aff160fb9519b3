#include "vexa/device/interrupts/interrupt_tables.h"

#include <algorithm>
#include <initializer_list>

using vexa::InterruptRow;
using vexa::InterruptTable;

namespace {

// Where a board that has a source keeps its mask.
constexpr InterruptTable kUsualRows = {{
    {},
    {VEXA_InterruptSource_AncExtDone, VEXA_Feature_InterruptSource_AncExtDone, 0},
    {VEXA_InterruptSource_AudioWrap, VEXA_Feature_InterruptSource_AudioWrap, 0},
    {VEXA_InterruptSource_AudioWrap1, VEXA_Feature_InterruptSource_AudioWrap, 0},
    {VEXA_InterruptSource_AudioWrap2, VEXA_Feature_InterruptSource_AudioWrap, 1},
    {VEXA_InterruptSource_AudioWrap3, VEXA_Feature_InterruptSource_AudioWrap, 2},
    {VEXA_InterruptSource_AudioWrap4, VEXA_Feature_InterruptSource_AudioWrap, 3},
    {VEXA_InterruptSource_ButtonChange, VEXA_Feature_InterruptSource_ButtonChange, 0},
    {VEXA_InterruptSource_DisplayFifoNotFull, VEXA_Feature_InterruptSource_DisplayFifoNotFull, 0},
    {VEXA_InterruptSource_DriveChange, VEXA_Feature_InterruptSource_DriveChange, 0},
    {VEXA_InterruptSource_FiberInput1, VEXA_Feature_InterruptSource_FiberInput, 0},
    {VEXA_InterruptSource_FiberInput1Frame, VEXA_Feature_InterruptSource_FiberInputFrame, 0},
    {VEXA_InterruptSource_FiberInput2, VEXA_Feature_InterruptSource_FiberInput, 1},
    {VEXA_InterruptSource_FiberInput2Frame, VEXA_Feature_InterruptSource_FiberInputFrame, 1},
    {VEXA_InterruptSource_FiberInput3, VEXA_Feature_InterruptSource_FiberInput, 2},
    {VEXA_InterruptSource_FiberInput3Frame, VEXA_Feature_InterruptSource_FiberInputFrame, 2},
    {VEXA_InterruptSource_FiberInput4, VEXA_Feature_InterruptSource_FiberInput, 3},
    {VEXA_InterruptSource_FiberInput4Frame, VEXA_Feature_InterruptSource_FiberInputFrame, 3},
    {VEXA_InterruptSource_IpxFrameDone, VEXA_Feature_InterruptSource_IpxFrameDone, 0},
    {VEXA_InterruptSource_KnobCount, VEXA_Feature_InterruptSource_KnobCount, 0},
    {VEXA_InterruptSource_P2PComm1, VEXA_Feature_InterruptSource_P2PComm1, 0},
    {VEXA_InterruptSource_P2PComm2, VEXA_Feature_InterruptSource_P2PComm2, 0},
    {VEXA_InterruptSource_PowerChange, VEXA_Feature_InterruptSource_PowerChange, 0},
    {VEXA_InterruptSource_SDIInput1, VEXA_Feature_InterruptSource_SDIInput, 0},
    {VEXA_InterruptSource_SDIInput1Frame, VEXA_Feature_InterruptSource_SDIInputFrame, 0},
    {VEXA_InterruptSource_SDIInput2, VEXA_Feature_InterruptSource_SDIInput, 1},
    {VEXA_InterruptSource_SDIInput2Frame, VEXA_Feature_InterruptSource_SDIInputFrame, 1},
    {VEXA_InterruptSource_SDIInput3, VEXA_Feature_InterruptSource_SDIInput, 2},
    {VEXA_InterruptSource_SDIInput3Frame, VEXA_Feature_InterruptSource_SDIInputFrame, 2},
    {VEXA_InterruptSource_SDIInput4, VEXA_Feature_InterruptSource_SDIInput, 3},
    {VEXA_InterruptSource_SDIInput4Frame, VEXA_Feature_InterruptSource_SDIInputFrame, 3},
    {VEXA_InterruptSource_SPIBus, VEXA_Feature_InterruptSource_SPIBus, 0},
    {VEXA_InterruptSource_SensorDone, VEXA_Feature_InterruptSource_SensorDone, 0},
    {VEXA_InterruptSource_Temp1High, VEXA_Feature_InterruptSource_Temp1High, 0},
    {VEXA_InterruptSource_Temp2High, VEXA_Feature_InterruptSource_Temp2High, 0},
    {VEXA_InterruptSource_VP1AncExtractDone_Field0, VEXA_Feature_InterruptSource_VP1AncExtractDone_Field0, 0},
    {VEXA_InterruptSource_VP1AncExtractDone_Field1, VEXA_Feature_InterruptSource_VP1AncExtractDone_Field1, 0},
    {VEXA_InterruptSource_VP1InputVBI_Field0, VEXA_Feature_InterruptSource_VP1InputVBI_Field0, 0},
    {VEXA_InterruptSource_VP1InputVBI_Field1, VEXA_Feature_InterruptSource_VP1InputVBI_Field1, 0},
    {VEXA_InterruptSource_VP1OutputVBI_Field0, VEXA_Feature_InterruptSource_VP1OutputVBI_Field0, 0},
    {VEXA_InterruptSource_VP1OutputVBI_Field1, VEXA_Feature_InterruptSource_VP1OutputVBI_Field1, 0},
    {VEXA_InterruptSource_VP2AncExtractDone_Field0, VEXA_Feature_InterruptSource_VP2AncExtractDone_Field0, 0},
    {VEXA_InterruptSource_VP2AncExtractDone_Field1, VEXA_Feature_InterruptSource_VP2AncExtractDone_Field1, 0},
    {VEXA_InterruptSource_VP2InputVBI_Field0, VEXA_Feature_InterruptSource_VP2InputVBI_Field0, 0},
    {VEXA_InterruptSource_VP2InputVBI_Field1, VEXA_Feature_InterruptSource_VP2InputVBI_Field1, 0},
    {VEXA_InterruptSource_VP2OutputVBI_Field0, VEXA_Feature_InterruptSource_VP2OutputVBI_Field0, 0},
    {VEXA_InterruptSource_VP2OutputVBI_Field1, VEXA_Feature_InterruptSource_VP2OutputVBI_Field1, 0},
    {VEXA_InterruptSource_VP3AncExtractDone_Field0, VEXA_Feature_InterruptSource_VP3AncExtractDone_Field0, 0},
    {VEXA_InterruptSource_VP3AncExtractDone_Field1, VEXA_Feature_InterruptSource_VP3AncExtractDone_Field1, 0},
    {VEXA_InterruptSource_VP3InputVBI_Field0, VEXA_Feature_InterruptSource_VP3InputVBI_Field0, 0},
    {VEXA_InterruptSource_VP3InputVBI_Field1, VEXA_Feature_InterruptSource_VP3InputVBI_Field1, 0},
    {VEXA_InterruptSource_VP3OutputVBI_Field0, VEXA_Feature_InterruptSource_VP3OutputVBI_Field0, 0},
    {VEXA_InterruptSource_VP3OutputVBI_Field1, VEXA_Feature_InterruptSource_VP3OutputVBI_Field1, 0},
    {VEXA_InterruptSource_VP4AncExtractDone_Field0, VEXA_Feature_InterruptSource_VP4AncExtractDone_Field0, 0},
    {VEXA_InterruptSource_VP4AncExtractDone_Field1, VEXA_Feature_InterruptSource_VP4AncExtractDone_Field1, 0},
    {VEXA_InterruptSource_VP4InputVBI_Field0, VEXA_Feature_InterruptSource_VP4InputVBI_Field0, 0},
    {VEXA_InterruptSource_VP4InputVBI_Field1, VEXA_Feature_InterruptSource_VP4InputVBI_Field1, 0},
    {VEXA_InterruptSource_VP4OutputVBI_Field0, VEXA_Feature_InterruptSource_VP4OutputVBI_Field0, 0},
    {VEXA_InterruptSource_VP4OutputVBI_Field1, VEXA_Feature_InterruptSource_VP4OutputVBI_Field1, 0},
    {VEXA_InterruptSource_VideoOutput, VEXA_Feature_InterruptSource_VideoOutput, 0},
    {VEXA_InterruptSource_VideoOutputFrame, VEXA_Feature_InterruptSource_VideoOutputFrame, 0},
    {VEXA_InterruptSource_VideoOutputFrame2, VEXA_Feature_InterruptSource_VideoOutputFrame2, 0},
    {VEXA_InterruptSource_VideoOutputFrame4, VEXA_Feature_InterruptSource_VideoOutputFrame4, 0},
    {VEXA_InterruptSource_VideoOutputFramePulse, VEXA_Feature_InterruptSource_VideoOutputFramePulse, 0},
}};

// One source, or all from the first to the last.
struct Sources {
  VexaInterruptSource first;
  VexaInterruptSource last = first;
};

constexpr InterruptTable TableOf(std::initializer_list<Sources> runs) {
  InterruptTable table{};
  for (const Sources& run : runs) {
    for (int32_t source = run.first; source <= run.last; ++source) table[source] = kUsualRows[source];
  }
  return table;
}

// A board without a frame pulse of its own gives the video output's interrupt for it.
constexpr InterruptTable WithOutputAsFramePulse(InterruptTable table) {
  table[VEXA_InterruptSource_VideoOutputFramePulse] = {VEXA_InterruptSource_VideoOutputFramePulse,
                                                       VEXA_Feature_InterruptSource_VideoOutput, 0};
  return table;
}

constexpr InterruptTable Tamsel_InterruptTable_V1 = WithOutputAsFramePulse(TableOf({
    {VEXA_InterruptSource_SDIInput1, VEXA_InterruptSource_SDIInput1Frame},
    {VEXA_InterruptSource_VideoOutput, VEXA_InterruptSource_VideoOutputFrame2},
}));

constexpr InterruptTable Pelsk_InterruptTable_V0 = TableOf({
    {VEXA_InterruptSource_VP1AncExtractDone_Field0, VEXA_InterruptSource_VP2OutputVBI_Field1},
});

constexpr InterruptTable Gorrin_InterruptTable_V0 = TableOf({
    {VEXA_InterruptSource_IpxFrameDone},
    {VEXA_InterruptSource_SDIInput1, VEXA_InterruptSource_SDIInput4Frame},
    {VEXA_InterruptSource_VideoOutput, VEXA_InterruptSource_VideoOutputFrame},
});

constexpr InterruptTable GorrinPPC_InterruptTable_V0 = TableOf({
    {VEXA_InterruptSource_SDIInput1, VEXA_InterruptSource_SDIInput4Frame},
    {VEXA_InterruptSource_VideoOutput, VEXA_InterruptSource_VideoOutputFrame},
});

constexpr InterruptTable Brackel_InterruptTable_V0 = TableOf({
    {VEXA_InterruptSource_AncExtDone, VEXA_InterruptSource_AudioWrap},
    {VEXA_InterruptSource_P2PComm1, VEXA_InterruptSource_P2PComm2},
    {VEXA_InterruptSource_SDIInput1, VEXA_InterruptSource_SDIInput4Frame},
    {VEXA_InterruptSource_VideoOutput, VEXA_InterruptSource_VideoOutputFrame},
});

constexpr InterruptTable BrackelPPC_InterruptTable_V0 = TableOf({
    {VEXA_InterruptSource_AncExtDone, VEXA_InterruptSource_AudioWrap},
    {VEXA_InterruptSource_ButtonChange},
    {VEXA_InterruptSource_DriveChange},
    {VEXA_InterruptSource_P2PComm1, VEXA_InterruptSource_SDIInput4Frame},
    {VEXA_InterruptSource_VideoOutput, VEXA_InterruptSource_VideoOutputFrame},
});

constexpr InterruptTable Yarrel_InterruptTable_V0 = WithOutputAsFramePulse(TableOf({
    {VEXA_InterruptSource_AudioWrap},
    {VEXA_InterruptSource_P2PComm1, VEXA_InterruptSource_P2PComm2},
    {VEXA_InterruptSource_SensorDone},
    {VEXA_InterruptSource_VideoOutput, VEXA_InterruptSource_VideoOutputFrame4},
}));

constexpr InterruptTable YarrelPPC_InterruptTable_V0 = WithOutputAsFramePulse(TableOf({
    {VEXA_InterruptSource_AudioWrap},
    {VEXA_InterruptSource_ButtonChange},
    {VEXA_InterruptSource_DriveChange},
    {VEXA_InterruptSource_KnobCount, VEXA_InterruptSource_PowerChange},
    {VEXA_InterruptSource_SensorDone},
    {VEXA_InterruptSource_VideoOutput, VEXA_InterruptSource_VideoOutputFrame4},
}));

constexpr InterruptTable Velm_InterruptTable_V0 = Pelsk_InterruptTable_V0;

constexpr InterruptTable Sorvent_InterruptTable_V0 = TableOf({
    {VEXA_InterruptSource_ButtonChange, VEXA_InterruptSource_DriveChange},
    {VEXA_InterruptSource_PowerChange, VEXA_InterruptSource_SDIInput2Frame},
    {VEXA_InterruptSource_Temp1High, VEXA_InterruptSource_Temp2High},
    {VEXA_InterruptSource_VideoOutput, VEXA_InterruptSource_VideoOutputFrame},
});

constexpr InterruptTable Dunmo_InterruptTable_V0 = TableOf({
    {VEXA_InterruptSource_AudioWrap},
    {VEXA_InterruptSource_ButtonChange},
    {VEXA_InterruptSource_DriveChange, VEXA_InterruptSource_FiberInput4Frame},
    {VEXA_InterruptSource_KnobCount},
    {VEXA_InterruptSource_PowerChange, VEXA_InterruptSource_SDIInput4Frame},
    {VEXA_InterruptSource_VideoOutput, VEXA_InterruptSource_VideoOutputFrame},
    {VEXA_InterruptSource_VideoOutputFramePulse},
});

constexpr InterruptTable MorvU4K_InterruptTable_V0 = Pelsk_InterruptTable_V0;

constexpr InterruptTable Femu_InterruptTable_V0 = TableOf({
    {VEXA_InterruptSource_VP1AncExtractDone_Field0, VEXA_InterruptSource_VP4OutputVBI_Field1},
});

constexpr InterruptTable Glaw_InterruptTable_V0 = Femu_InterruptTable_V0;

constexpr InterruptTable Ostrander_InterruptTable_V0 = TableOf({
    {VEXA_InterruptSource_AudioWrap1, VEXA_InterruptSource_ButtonChange},
    {VEXA_InterruptSource_KnobCount},
    {VEXA_InterruptSource_PowerChange},
    {VEXA_InterruptSource_SPIBus},
    {VEXA_InterruptSource_VideoOutput},
    {VEXA_InterruptSource_VideoOutputFramePulse},
});

constexpr _VexaDeviceInterruptTable Entry(std::string_view boardName, const InterruptTable& table,
                                          uint32_t minimumVersion) {
  const auto count = std::ranges::count_if(table, [](const InterruptRow& row) { return row.source != 0; });
  return {.table = table.data(),
          .minimumVersion = minimumVersion,
          .count = static_cast<uint32_t>(count),
          .boardName = boardName};
}

}  // namespace

constexpr _VexaDeviceInterruptTable SystemInterruptTables[15] = {
    Entry("Tamsel", Tamsel_InterruptTable_V1, 1),       Entry("Pelsk", Pelsk_InterruptTable_V0, 0),
    Entry("Gorrin", Gorrin_InterruptTable_V0, 0),       Entry("GorrinPPC", GorrinPPC_InterruptTable_V0, 0),
    Entry("Brackel", Brackel_InterruptTable_V0, 0),     Entry("BrackelPPC", BrackelPPC_InterruptTable_V0, 0),
    Entry("Yarrel", Yarrel_InterruptTable_V0, 0),       Entry("YarrelPPC", YarrelPPC_InterruptTable_V0, 0),
    Entry("Velm", Velm_InterruptTable_V0, 0),           Entry("Sorvent", Sorvent_InterruptTable_V0, 0),
    Entry("Dunmo", Dunmo_InterruptTable_V0, 0),         Entry("MorvU4K", MorvU4K_InterruptTable_V0, 0),
    Entry("Femu", Femu_InterruptTable_V0, 0),           Entry("Glaw", Glaw_InterruptTable_V0, 0),
    Entry("Ostrander", Ostrander_InterruptTable_V0, 0),
};
