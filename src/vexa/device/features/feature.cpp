#include "vexa/device/features/feature.h"

namespace vexa {

// Two features with one number would not compile here.
const char* FeatureName(_VexaFeature feature) {
  switch (feature) {
#define VEXA_FEATURE_CASE(name, number) \
  case name:                            \
    return #name;
    VEXA_FEATURES(VEXA_FEATURE_CASE)
#undef VEXA_FEATURE_CASE
    default:
      return nullptr;
  }
}

}  // namespace vexa
