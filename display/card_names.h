#pragma once

#include <QString>

namespace peatori {

// A card as a Japanese reader names it: ハートのA, スペードの10, ダイヤのJ, クラブのK, ジョーカー.
// For screen readers, which cannot read the pictures.
QString CardName(int card);

}  // namespace peatori
