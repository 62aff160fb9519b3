#include "vexa/widgets/management/dunmo_control_widget.h"

#include "vexa/widgets/management/control_block_registers.h"

using namespace vexa::control_block;

QazStatus VexaDunmoControlWidget::GetDieTempRegValue(uint32_t& raw) { return Answer(mBank.Read(kDieTemp, raw)); }
