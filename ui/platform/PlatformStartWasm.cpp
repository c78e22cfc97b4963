// SPDX-License-Identifier: MIT
#include <QGuiApplication>

#include "PlatformStart.h"

namespace zembra {

QtArguments startPlatform(int argc, char** argv)
{
    // In a page, the browser's colour scheme (a dark one, say) is the
    // desktop's theme: kept out as on Linux, so the windows look the same.
    QGuiApplication::setDesktopSettingsAware(false);
    return QtArguments(argc, argv, {});
}

}  // namespace zembra
