// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace qul::bench {

// Writes count meetings with realistic item files into dir (created if missing); the same
// seed gives the same folder. Meetings spread over 2019-2026, most in working hours, some
// texts in Greek, Cyrillic and Japanese.
void WriteCorpus(const std::string& dir, int count, uint32_t seed = 1);

} // namespace qul::bench
