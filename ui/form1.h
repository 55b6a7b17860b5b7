// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "display/panel_images.h"
#include "engine/game_state.h"
#include "engine/window_effects.h"
#include "ui/accessible_widgets.h"
#include "ui/seat_panel.h"

namespace peatori {

// The main window: the table, the arrows of the order of play, and the two buttons that
// drive the game. The rules reach it through its window effects, connected while it lives:
// they change the panel images, and the controls then show what the images hold.
//
// The hidden holders of the card-face sheet and the small card back need no widgets here:
// the artwork module keeps both pictures and the rendering copies from it directly.
class Form1 final : public QWidget {
    Q_OBJECT

  public:
    Form1();

    // The controls under their own names; the window owns them.
    std::array<SeatPanel*, SeatLimit> Picture1{};
    std::array<StatusLabel*, SeatLimit> Label10{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QFrame* Line1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    // What the panels show, apart from the labels on top.
    const PanelImages& Panels() const { return panels_; }

  private:
    class Effects final : public WindowEffects {
      public:
        explicit Effects(Form1& window) : window_(window) {}
        void SetStatusText(int seat, std::string_view text) override;
        void DisableNextTurn() override;
        void SetPanelBackground(int seat, std::uint32_t colour) override;
        void RedrawTable() override;
        void ShowDrawDialog() override;

      private:
        Form1& window_;
    };

    void CreateArrows();
    void CreatePanels();
    void CreateButtons();
    void Command1Click();
    void Command2Click();
    // The seat's label and panel catch up with the panel images, and a reader with both.
    void ShowSeat(int seat);
    // For screen readers; nothing visible changes.
    void SetAccessibleNames();
    void DescribeSeat(int seat);

    PanelImages panels_;
    // Set while a press of スタート or 次へ runs, its dialog included.
    bool busy_ = false;
    Effects effects_{*this};
    // Declared last, so it ends first: the rules never reach a window being torn down.
    ScopedWindows connection_{effects_};
};

}  // namespace peatori
