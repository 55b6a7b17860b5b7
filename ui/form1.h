#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "display/panel_images.h"
#include "display/table_surface.h"
#include "engine/game_state.h"
#include "engine/window_effects.h"
#include "ui/seat_panel.h"

namespace peatori {

// The main window: the table, the arrows of the order of play, and the two buttons that
// drive the game. The rules reach it as their window effects, the rendering as its surface.
//
// The hidden holders of the card-face sheet and the small card back need no widgets here:
// the artwork module keeps both pictures and the rendering copies from it directly.
class Form1 final : public QWidget, public WindowEffects, public TableSurface {
    Q_OBJECT

  public:
    Form1();
    ~Form1() override;

    // The controls under their own names; the window owns them.
    std::array<SeatPanel*, SeatLimit> Picture1{};
    std::array<QLabel*, SeatLimit> Label10{};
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

    // WindowEffects and TableSurface; the status text and the background serve both.
    void SetStatusText(int seat, std::string_view utf8Text) override;
    void SetPanelBackground(int seat, std::uint32_t colour) override;
    void DisableNextTurn() override;
    void RedrawTable() override;
    void ShowDrawDialog() override;
    void ClearPanel(int seat) override;
    void CopyRect(int seat, const QImage& source, const QRect& from, QPoint to) override;
    void CopyPicture(int seat, const QImage& source, QPoint to) override;

  private:
    void CreateArrows();
    void CreatePanels();
    void CreateButtons();
    void Command1Click();
    void Command2Click();
    // For screen readers; nothing visible changes.
    void SetAccessibleNames();
    void DescribeSeat(int seat);

    PanelImages panels_;
};

}  // namespace peatori
