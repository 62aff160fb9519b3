/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "vexa/common/state_register_object.h"

VexaStateRegisterObject::~VexaStateRegisterObject() = default;
