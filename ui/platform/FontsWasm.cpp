// SPDX-License-Identifier: MIT
#include "Fonts.h"

namespace zembra::fonts {

// The page fetches the strikes from fonts/ beside it into this folder of the
// program's file system before the program starts.
QStringList strikeFolders()
{
    return {QStringLiteral("/fonts")};
}

}  // namespace zembra::fonts
