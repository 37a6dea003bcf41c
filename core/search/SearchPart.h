// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/SearchEngine.h"
#include "core/store/ByteStream.h"
#include "core/store/SearchOptions.h"
#include "core/store/StoreReadView.h"
#include "core/store/StringTable.h"
#include "core/text/CaseFold.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qul {

struct FileKind;

// Searches meetings one by one, in one thread, reading only what the store's read view
// offers; the parts of one search run side by side, each with a part of its own.
class SearchPart {
public:
    // The kinds of item file (bits by place in kAllFileKinds) that can hold the pattern, by
    // file key, when the store's index could tell; the others are not read.
    using Candidates = std::unordered_map<std::string_view, unsigned>;

    // Without candidates every item file is read; without an open folder (-1) item files
    // are opened by path.
    SearchPart(StoreReadView store, const SearchOptions& options,
               const Candidates* candidates = nullptr, int folderFd = -1);

    // Adds the meeting's row and its section rows when it holds the pattern. With `restrict`
    // only the sections switched on in the options are searched, else all.
    void SearchMeeting(SearchResults& rows, const Meeting& m, std::string_view key,
                       OccurrenceCounter& counter, bool restrict);
    // Item files read while the candidates narrowed the search, for the store to keep.
    std::vector<std::pair<std::string, Bytes>> TakeReadFiles() { return std::move(m_read); }
    // Files passed over as too large, in the order met.
    std::vector<std::string> TakeTooLarge() { return std::move(m_tooLarge); }

private:
    // The section searchers: each adds one row when its item file holds the pattern and
    // returns the count; a missing file counts nothing.
    int SearchAgenda(SearchResults& rows, std::string_view key, OccurrenceCounter& counter);
    int SearchAttendees(SearchResults& rows, std::string_view key, OccurrenceCounter& counter);
    int SearchMinutes(SearchResults& rows, std::string_view key, OccurrenceCounter& counter);
    int SearchTodo(SearchResults& rows, std::string_view key, OccurrenceCounter& counter);
    // Names and paths are counted and reported apart; returns both added.
    int SearchDocuments(SearchResults& rows, std::string_view key, OccurrenceCounter& counter);
    // Counts the pattern in the text of every item (`textsOf` passes each text of an item to
    // its callback) and adds the section's row with the first match in its context.
    template <class Format, class TextsOf>
    int SearchItems(SearchResults& rows, std::string_view key, OccurrenceCounter& counter,
                    CountedText rowText, TextsOf textsOf);
    bool ReadItemBytes(const FileKind& kind, std::string_view key);

    StoreReadView m_store;
    const SearchOptions& m_options;
    const Candidates* m_candidates;
    int m_folderFd;
    std::string m_path;                // reused for every item file name
    Bytes m_bytes;                     // reused for every item file read
    std::span<const std::byte> m_data; // the item file searched: read, or kept by the store
    std::vector<std::pair<std::string, Bytes>> m_read;
    unsigned m_kinds = 0; // those of the meeting searched
    std::vector<std::string> m_tooLarge;
};

} // namespace qul
