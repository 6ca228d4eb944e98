#include "vyprefpanesversion.h"

QString VyPrefPanes::versionString()
{
    return QStringLiteral(VYPREFPANES_VERSION_STRING);
}
