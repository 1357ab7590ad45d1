/*
 * Caches each standard icon of the application's style on first request; map nodes never move, so
 * returned references stay valid.
 */
#include "app/frame/StandardIcons.h"

#include <QApplication>
#include <map>

namespace mq::app {

const QIcon& sharedStandardIcon(QStyle::StandardPixmap which) {
    static std::map<QStyle::StandardPixmap, QIcon> icons;
    auto it = icons.find(which);
    if (it == icons.end())
        it = icons.emplace(which, QApplication::style()->standardIcon(which)).first;
    return it->second;
}

}  // namespace mq::app
