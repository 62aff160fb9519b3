#include "vexa/device/features/feature_tables.h"

namespace vexa::feature_rows {
namespace {

constexpr FeatureRow kRows[] = {
    {.feature = VEXA_Feature_VirtualDeviceName, .strings = {"Nimbet1"}},
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_VirtualRegisterBase, {0x20000}},
    {VEXA_Feature_NwlRegisterBase, {0x10000}},
    {.feature = VEXA_Feature_RouteTable,
     .features = {VEXA_Feature_WidgetA, VEXA_Feature_WidgetB, VEXA_Feature_WidgetC}},
    {VEXA_Feature_WidgetA, {0, 1, 2}},
    {VEXA_Feature_WidgetB, {3, 4, 5}},
    {VEXA_Feature_WidgetC, {6, 7, 8}},
    {VEXA_Feature_Scaler4kWidget, {0x214000, 0x218000}},
    {VEXA_Feature_Scaler4kWidgetSize, {16384}},
    {VEXA_Feature_ExpansionSlotWidget, {1280, 1344}},
    {VEXA_Feature_ExpansionSlotWidgetSize, {64}},
};

}  // namespace
}  // namespace vexa::feature_rows

constexpr vexa::FeatureTable cVexaVirtualDeviceFeatureTable = vexa::feature_rows::kRows;
