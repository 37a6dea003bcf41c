// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingStore.h"

#include <string>

namespace qul::bench {

// The corpus folder of `count` meetings in $QUILLORY_BENCH_DIR (default: a folder under
// /tmp), written on first use and kept for later runs.
std::string CorpusDir(int count);

// The store of that corpus, loaded once per run.
MeetingStore& LoadedStore(int count);

} // namespace qul::bench
