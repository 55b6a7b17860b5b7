// SPDX-FileCopyrightText: 2026 The ペアトリ developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace peatori {

// UTF-8, exactly as the labels show them.
inline constexpr std::string_view NotStartedText = "開始していない";
inline constexpr std::string_view FinishedText = "あがり";
inline constexpr std::string_view NotSeatedText = "不参加";
inline constexpr std::string_view LoserText = "負け";
inline constexpr std::string_view ErrorText = "エラー(すみません)";

// "残り7枚": plain decimal digits.
inline std::string CardsLeftText(int count) { return "残り" + std::to_string(count) + "枚"; }

}  // namespace peatori
