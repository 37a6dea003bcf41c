// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/SearchRequest.h"

#include <QLocale>
#include <QString>

// What a search covered, as the results header says it: "in the week of December 13, 2026".
QString DescribeSearchScope(const qul::SearchCoverage& coverage, const QString& meetingTitle,
                            const QLocale& locale = QLocale());

// A meeting's date and time as a results row shows it beside the title.
QString ResultRowWhen(const qul::DateTime& when, const QLocale& locale = QLocale());
