// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <QPalette>
#include <QScopedValueRollback>
#include <QStringList>

#include "display/card_names.h"
#include "display/table_rendering.h"
#include "engine/rules.h"
#include "ui/fonts.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/placed.h"
#include "ui/return_key.h"
#include "ui/window_icon.h"

namespace peatori {

namespace {

// A fixed single border: minimize and close, no maximize.
constexpr Qt::WindowFlags MainWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The panels, by seat: the user's alone at the bottom, then up the right
// column and down the left one, the order of play.
constexpr std::array<QPoint, SeatLimit> PanelPositions{{
    {96, 232},
    {176, 160},
    {176, 112},
    {176, 64},
    {176, 16},
    {8, 16},
    {8, 64},
    {8, 112},
    {8, 160},
}};

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// White text, centred across the top of its box, on whatever lies beneath.
template <class Label = QLabel>
Label* WhiteLabel(QWidget* parent, const QString& name, const QRect& geometry,
                  const QString& text) {
    auto* label = Placed(new Label(parent), name, geometry);
    label->setText(text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SetColour(label, QPalette::WindowText, Qt::white);
    return label;
}

}  // namespace

Form1::Form1() : QWidget(nullptr, MainWindowFlags) {
    InstallAccessibleWidgets();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ペアトリ"));
    setWindowIcon(ProgramIcon());
    // A fixed size is also what keeps the window manager from offering to maximize.
    setFixedSize(442, 320);
    SetColour(this, QPalette::Window, Qt::black);
    setAutoFillBackground(true);

    // Created beneath the panels, as the panels must cover an arrow that touches them.
    CreateArrows();
    Label10[HumanSeat] =
        WhiteLabel<StatusLabel>(this, QStringLiteral("Label10_0"), {16, 264, 297, 41}, {});
    Label10[HumanSeat]->setFont(StatusFont());
    Line1 = Placed(new Separator(this), QStringLiteral("Line1"), {8, 216, 313, 1});
    SetColour(Line1, QPalette::Window, QColor(128, 128, 128));
    Line1->setAutoFillBackground(true);
    CreatePanels();
    CreateButtons();

    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Picture1[0]);
    for (int seat = 1; seat < SeatLimit; ++seat) setTabOrder(Picture1[seat - 1], Picture1[seat]);
    Command1->setFocus();

    // The load: no game exists yet.
    Module1.CurrentSeat = NoSeat;
    SetAccessibleNames();
}

void Form1::CreateArrows() {
    const QString up = QStringLiteral("↑");
    const QString down = QStringLiteral("↓");
    Label9 = WhiteLabel(this, QStringLiteral("Label9"), {200, 200, 73, 17}, up);
    Label6 = WhiteLabel(this, QStringLiteral("Label6"), {176, 144, 145, 17}, up);
    Label5 = WhiteLabel(this, QStringLiteral("Label5"), {176, 96, 145, 17}, up);
    Label4 = WhiteLabel(this, QStringLiteral("Label4"), {176, 48, 145, 17}, up);
    Label7 = WhiteLabel(this, QStringLiteral("Label7"), {152, 24, 25, 17}, QStringLiteral("←"));
    Label1 = WhiteLabel(this, QStringLiteral("Label1"), {8, 48, 145, 17}, down);
    Label2 = WhiteLabel(this, QStringLiteral("Label2"), {8, 96, 145, 17}, down);
    Label3 = WhiteLabel(this, QStringLiteral("Label3"), {8, 144, 145, 17}, down);
    Label8 = WhiteLabel(this, QStringLiteral("Label8"), {64, 200, 81, 17}, down);
}

void Form1::CreatePanels() {
    for (int seat = 0; seat < SeatLimit; ++seat) {
        auto* panel = new SeatPanel(panels_.Panel(seat), this);
        panel->setObjectName(QStringLiteral("Picture1_%1").arg(seat));
        panel->move(PanelPositions[seat]);
        Picture1[seat] = panel;
        if (seat == HumanSeat) continue;
        // Wider and lower than the drawing area: the area cuts it off.
        Label10[seat] =
            WhiteLabel<StatusLabel>(panel->DrawingArea(), QStringLiteral("Label10_%1").arg(seat),
                                    {0, 8, 145, 17}, panels_.StatusText(seat));
    }
}

void Form1::CreateButtons() {
    Command1 = Placed(new QPushButton(QStringLiteral("スタート"), this), QStringLiteral("Command1"),
                      {344, 16, 81, 25});
    Command2 = Placed(new QPushButton(QStringLiteral("次へ"), this), QStringLiteral("Command2"),
                      {344, 224, 81, 25});
    Command2->setEnabled(false);
    PressWithReturn(*Command1);
    PressWithReturn(*Command2);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2Click);
}

// Qt keeps the mouse and the keyboard from a window under a modal dialog, but not an
// assistive tool's press, a queued event or a call: while one press runs, dialog and all,
// another changes nothing, so no game is dealt or turn played inside another.
void Form1::Command1Click() {
    if (busy_) return;
    const QScopedValueRollback busy(busy_, true);
    Form2 setup(this);
    setup.exec();
    // Whichever way the dialog closed: once a game has been dealt there is a turn to play.
    if (Module1.CurrentSeat != NoSeat) Command2->setEnabled(true);
}

void Form1::Command2Click() {
    if (busy_) return;
    const QScopedValueRollback busy(busy_, true);
    PlayTurn();
}

void Form1::ShowSeat(int seat) {
    Label10[seat]->SetStatus(panels_.StatusText(seat));
    Picture1[seat]->Show(panels_.Panel(seat));
    DescribeSeat(seat);
}

void Form1::Effects::SetStatusText(int seat, std::string_view text) {
    window_.panels_.SetStatusText(seat, text);
    window_.ShowSeat(seat);
}

void Form1::Effects::SetPanelBackground(int seat, std::uint32_t colour) {
    window_.panels_.SetPanelBackground(seat, colour);
    window_.ShowSeat(seat);
}

void Form1::Effects::DisableNextTurn() { window_.Command2->setEnabled(false); }

// Drawn whole into the images first, then shown: the user's panel is described once, from
// the finished hand.
void Form1::Effects::RedrawTable() {
    peatori::RedrawTable(window_.panels_);
    for (int seat = 0; seat < SeatLimit; ++seat) window_.ShowSeat(seat);
}

void Form1::Effects::ShowDrawDialog() {
    Form3 draw(&window_);
    draw.exec();
}

// Accessibility: names and descriptions for screen readers. Nothing visible changes.

namespace {

QString SeatName(int seat) {
    return seat == HumanSeat ? QStringLiteral("あなた") : QStringLiteral("席%1").arg(seat);
}

}  // namespace

void Form1::SetAccessibleNames() {
    Command1->setAccessibleName(Command1->text());
    Command2->setAccessibleName(Command2->text());
    // An arrow by the seat the turn passes from, in the order of play.
    const std::array<QLabel*, SeatLimit> arrowsFrom{Label9, Label6, Label5, Label4, Label7,
                                                    Label1, Label2, Label3, Label8};
    for (int from = 0; from < SeatLimit; ++from) {
        arrowsFrom[from]->setAccessibleName(
            QStringLiteral("順番: %1から%2へ")
                .arg(SeatName(from), SeatName((from + 1) % SeatLimit)));
    }
    for (int seat = 0; seat < SeatLimit; ++seat) {
        Picture1[seat]->setAccessibleName(SeatName(seat) +
                                          (seat == HumanSeat ? QStringLiteral("の席") : QString()));
        // The label's name and text are what it shows; this says whose it is.
        Label10[seat]->setAccessibleDescription(SeatName(seat) + QStringLiteral("の状態"));
        DescribeSeat(seat);
    }
}

// A panel is described by its seat's status text, whether the seat moves next, and for the
// user the cards it shows. Only a real change reaches a reader.
void Form1::DescribeSeat(int seat) {
    QStringList parts{Label10[seat]->text()};
    // Red marks the seat that moves next, and once the game is over the loser.
    if (panels_.Background(seat) == HighlightColour && !Module1.GameOver) {
        parts.append(QStringLiteral("次の番"));
    }
    // Before the first deal the store holds no hands, only zeros.
    if (seat == HumanSeat && Module1.CurrentSeat != NoSeat) parts.append(HandNames(HumanSeat));
    parts.removeAll(QString());
    UpdateAccessibleDescription(*Picture1[seat], parts.join(QStringLiteral("。")));
}

}  // namespace peatori
