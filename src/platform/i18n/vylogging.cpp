#include "vylogging.h"

Q_LOGGING_CATEGORY(VYPREFPANES_LOG, "vykit.prefpanes", QtInfoMsg)
