// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/startup/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "version.h"

namespace peatori {

namespace {

// The options QGuiApplication, QApplication and the X11 platform take out of argv.
// They are known here only so that they are not refused; the help does not list them.
const QStringList QtValueOptions{
    QStringLiteral("platform"),
    QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"),
    QStringLiteral("session"),
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
    QStringLiteral("display"),
    QStringLiteral("geometry"),
    QStringLiteral("title"),
    QStringLiteral("icon"),
    QStringLiteral("name"),
    QStringLiteral("visual"),
};
const QStringList QtFlagOptions{
    QStringLiteral("reverse"),
    QStringLiteral("widgetcount"),
    QStringLiteral("testability"),
    QStringLiteral("sync"),
};

void Print(std::FILE* stream, const QString& text) {
    std::fprintf(stream, "%s", text.toLocal8Bit().constData());
}

QString Hidden(QCommandLineParser& parser, const QString& name, bool takesValue) {
    QCommandLineOption option(name);
    if (takesValue) option.setValueName(name);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
    return name;
}

// Qt names an unknown option without its dashes; the user knows it as typed.
QString AsTyped(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        qsizetype start = 0;
        while (start < argument.size() && argument[start] == QLatin1Char('-')) ++start;
        if (start > 0 && argument.mid(start).section(QLatin1Char('='), 0, 0) == name)
            return argument.section(QLatin1Char('='), 0, 0);
    }
    return name;
}

// Qt's message ends in a full stop and starts with a capital; ours is part of a sentence.
QString AsClause(QString text) {
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (!text.isEmpty()) text[0] = text[0].toLower();
    return text;
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's options are written with one dash: -platform, not -p -l -a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        PEATORI_PRODUCT_NAME
        " (" PEATORI_APP_NAME
        "): a card game of pairs and the joker.\n"
        "Qt's own options, such as -platform, -display and -style, are accepted as well."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show the options and exit."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QStringLiteral("Show the program's name and version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QString& name : QtValueOptions) Hidden(parser, name, true);
    for (const QString& name : QtFlagOptions) Hidden(parser, name, false);

    CommandLine result;
    const QString program = QStringLiteral(PEATORI_APP_NAME);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        QString problem;
        if (!parser.unknownOptionNames().isEmpty()) {
            problem = QStringLiteral("unknown option '%1'")
                          .arg(AsTyped(arguments, parser.unknownOptionNames()[0]));
        } else if (!parser.positionalArguments().isEmpty()) {
            problem =
                QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments()[0]);
        } else {
            problem = AsClause(parser.errorText());
        }
        Print(stderr,
              QStringLiteral("%1: %2; '%1 --help' lists the options\n").arg(program, problem));
        result.exitStatus = 2;
        return result;
    }
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // Qt names the program by the path it was started with; the manual page by its name.
        const int usageEnd = text.indexOf(QLatin1Char('\n'));
        text.replace(0, usageEnd, QStringLiteral("Usage: %1 [options]").arg(program));
        Print(stdout, text);
        result.exitStatus = 0;
        return result;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral(PEATORI_PRODUCT_NAME " " PEATORI_VERSION_STRING "\n"));
        result.exitStatus = 0;
        return result;
    }
    result.platform = parser.value(QStringLiteral("platform"));
    result.display = parser.value(QStringLiteral("display"));
    return result;
}

}  // namespace peatori
