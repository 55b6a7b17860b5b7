// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes an icon into a hicolor tree at whole multiples of its size.
// Usage: scale_icon <icon.ico> <theme dir> <icon name> <factor>...
// Nearest-neighbour only, so every picture pixel becomes a solid square and stays crisp.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fputs("usage: scale_icon <icon.ico> <theme dir> <icon name> <factor>...\n", stderr);
        return 2;
    }
    const QImage icon = QImage(args[1]).convertToFormat(QImage::Format_ARGB32);
    if (icon.isNull()) {
        std::fprintf(stderr, "scale_icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 4; i < args.size(); ++i) {
        const int factor = args[i].toInt();
        if (factor < 1) {
            std::fprintf(stderr, "scale_icon: bad factor %s\n", qPrintable(args[i]));
            return 2;
        }
        const QSize size = icon.size() * factor;
        const QString dir =
            QStringLiteral("%1/%2x%3/apps").arg(args[2]).arg(size.width()).arg(size.height());
        const QString file = dir + QLatin1Char('/') + args[3] + QStringLiteral(".png");
        const QImage scaled = icon.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!QDir().mkpath(dir) || !scaled.save(file, "PNG")) {
            std::fprintf(stderr, "scale_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
