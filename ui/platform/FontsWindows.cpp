// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include <QCoreApplication>

namespace zembra::fonts {

// The fonts folder beside zembra.exe, as the download unpacks it.
QStringList strikeFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/fonts")};
}

}  // namespace zembra::fonts
