// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/font_check.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTimer>
#include <utility>

#include "ui/fonts.h"

namespace peatori {

namespace {

bool FontsShowJapanese() {
    // The families fontconfig matched for the two fonts the windows use, the usual answer;
    // failing them, Qt falls back glyph by glyph on any family that covers the script.
    for (const QFont& font : {QApplication::font(), StatusFont()}) {
        if (QFontDatabase::writingSystems(QFontInfo(font).family())
                .contains(QFontDatabase::Japanese))
            return true;
    }
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

class FontCheckAfterPaint final : public QObject {
  public:
    FontCheckAfterPaint(QWidget& window, std::function<void()> onMissing)
        : QObject(&window), onMissing_(std::move(onMissing)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint itself is what loads the fonts.
            QTimer::singleShot(0, this, [this] {
                if (!FontsShowJapanese()) onMissing_();
                deleteLater();
            });
        }
        return false;
    }

  private:
    std::function<void()> onMissing_;
};

}  // namespace

void CheckFontsOncePainted(QWidget& window, std::function<void()> onMissing) {
    new FontCheckAfterPaint(window, std::move(onMissing));
}

}  // namespace peatori
