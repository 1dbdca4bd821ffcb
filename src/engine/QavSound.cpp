/*
 * Opens or takes over the platform's audio output; open_ records that this object must close it,
 * so a second Close does nothing.
 */
#include "engine/QavSound.h"

QAV_SOUND::~QAV_SOUND() { Close(); }

QavErrorCode QAV_SOUND::Open(platform::audio::Backend backend) {
    if (open_) Close();
    if (!platform::audio::Open(backend)) return QAV_ERR_DEVICE;
    open_ = true;
    return QAV_OK;
}

QavErrorCode QAV_SOUND::Adopt() {
    if (!platform::audio::IsOpen()) return QAV_ERR_DEVICE;
    open_ = true;
    return QAV_OK;
}

void QAV_SOUND::Close() {
    if (open_) platform::audio::Close();
    open_ = false;
}
