#pragma once

// Every public header of the library.

#include "qaz/debug.h"
#include "qaz/status.h"
#include "vexa/common/audio/audio_format.h"
#include "vexa/common/big_endian.h"
#include "vexa/common/code_table.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/numeric.h"
#include "vexa/common/state_register_object.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"
#include "vexa/common/video/picture_coding.h"
#include "vexa/common/video/transport_map.h"
#include "vexa/device/routing/audio_source.h"
#include "vexa/device/routing/audio_source_map.h"
#include "vexa/device/routing/audio_stream.h"
#include "vexa/device/routing/audio_stream_map.h"
#include "vexa/device/routing/routing_table.h"
#include "vexa/device/routing/video_source.h"
#include "vexa/device/routing/video_source_map.h"
