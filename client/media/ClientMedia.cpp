/*
 * Gives the platform layer its URL opener, JPEG writer and video decoder, each built by a factory
 * and handed straight over.
 */
#include "client/media/ClientMedia.h"

#include "platform/AvVideoClip.h"
#include "platform/JpegWriter.h"
#include "platform/TurboJpegWriter.h"
#include "platform/UrlOpener.h"

void InstallClientMediaOutputs() {
    platform::InstallUrlOpener(platform::MakeXdgUrlOpener());
    platform::InstallJpegWriter(platform::MakeTurboJpegWriter());
    platform::InstallVideoDecoder(platform::MakeAvVideoDecoder());
}
