/*
 * Takes a scoped lock, maps one video source, and exits with 0 only if it selects 16.
 */
#include <vexa/vexa.h>

// Calls into both libraries.
int main() {
  QazLock lock;
  const QazAutoLock held(&lock);

  VexaVideoSourceMap map;
  uint32_t select = 0;
  map.Initialize("Femu", 0);
  map.MapVideoSource(VEXA_VideoSource_SDIIn2, "Main_Bus", select);
  return select == 16 ? 0 : 1;
}
