/*
 * Gives storage to the static lock and flag of VexaIPNetwork.
 */
#include "vexa/device/driver/ip_network.h"

#include "qaz/lock.h"

QazLock VexaIPNetwork::mMutex("IPNetwork");
bool VexaIPNetwork::mInstantiated = false;
