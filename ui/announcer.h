// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace peatori {

// Tells a screen reader something that happened, once, as a notification: a control that is
// never shown, so nothing on the screen changes. Orca 43 speaks a notification as it is
// shown, wherever the focus is; it drops name and description changes of any object but
// the focused one, and Qt 6.4's changes it cannot read at all.
//
// Told while its window is not the active one (a dialog still open or closing), the news
// waits until the window is active again and has its focus back: a reader presents the
// window and the focus first, and would cut off anything it was saying.
class Announcer final : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* window);

    void Say(const QString& news);
    // What it says, or last said.
    QString News() const { return news_; }

  private:
    bool WindowHasFocus() const;
    void SayWhenActive();

    QString news_;
    QString waiting_;
};

}  // namespace peatori
