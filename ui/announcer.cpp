// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

namespace peatori {

Announcer::Announcer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Announcer"));
    hide();
    window->installEventFilter(this);
}

void Announcer::Say(const QString& news) {
    if (news.isEmpty()) return;
    waiting_ += news;
    SayWhenActive();
}

// Queued, so the focus has come back to the window before the news goes out.
void Announcer::SayWhenActive() {
    if (waiting_.isEmpty() || !window()->isActiveWindow()) return;
    QTimer::singleShot(0, this, [this] {
        if (waiting_.isEmpty() || !window()->isActiveWindow()) return;
        news_ = waiting_;
        waiting_.clear();
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    });
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::WindowActivate) SayWhenActive();
    return false;
}

}  // namespace peatori
