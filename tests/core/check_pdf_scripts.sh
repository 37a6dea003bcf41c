#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Exports Greek, Russian, Chinese and mixed meetings through the command-line tool and has the
# PDF tools read them: qpdf accepts each file, pdffonts shows embedded subsets with a Unicode
# map, pdftotext gives the texts back, pdftoppm renders without complaint, and no word of a
# page crosses the right margin.
# usage: check_pdf_scripts.sh QUILLORY_CLI
set -eu
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache" # the tool's index stays out of the user's cache
fail() { echo "$*"; exit 1; }

greek_title='Συνεδρίαση του διοικητικού συμβουλίου για τον προϋπολογισμό του επόμενου οικονομικού έτους'
greek_venue='Αίθουσα συνεδριάσεων στον δεύτερο όροφο του κεντρικού κτιρίου της εταιρείας'
greek_notes='Η επιτροπή συζήτησε τον προϋπολογισμό και τις προτεραιότητες για το επόμενο έτος. Αποφασίστηκε να αυξηθούν οι δαπάνες για την εκπαίδευση και να μειωθούν τα λειτουργικά έξοδα. Οι εκπρόσωποι των τμημάτων θα υποβάλουν τις προτάσεις τους μέχρι το τέλος του μήνα και η τελική απόφαση θα ληφθεί στην επόμενη συνεδρίαση του συμβουλίου.'
russian_title='Заседание совета директоров'
russian_notes='Обсуждение бюджета на следующий год и план работ отдела.'
chinese_title='关于明年预算和工作重点的董事会会议记录以及各部门的年度计划讨论'
chinese_venue='北京市海淀区中关村大街一号会议室'
chinese_notes='本次会议讨论了明年的预算和工作重点委员会决定增加教育方面的支出并减少日常运营费用各部门代表将在本月底之前提交他们的建议最终决定将在下一次会议上作出会议还讨论了人员招聘和办公室搬迁的时间安排并同意在三月份完成所有准备工作'
mixed_title='Budget review – Café 会议 and Привет'
mixed_notes='Latin text with a Greek α, a Russian ж, Chinese 中文 and a euro sign €.'

event() { # uid, title, venue, notes, attendee
    printf 'BEGIN:VEVENT\r\nUID:%s\r\nDTSTART:2006040%sT094500\r\nSUMMARY:%s\r\nLOCATION:%s\r\n' \
        "$1" "$1" "$2" "$3"
    printf 'DESCRIPTION:%s\r\nATTENDEE;CN=%s:mailto:a@example.org\r\nEND:VEVENT\r\n' "$4" "$5"
}
{
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//check//EN\r\n'
    event 1 "$greek_title" "$greek_venue" "$greek_notes" 'Γιώργος Παπαδόπουλος'
    event 2 "$russian_title" 'Москва, зал 3' "$russian_notes" 'Иван Петров'
    event 3 "$chinese_title" "$chinese_venue" "$chinese_notes" '王小明'
    event 4 "$mixed_title" 'Hall 2' "$mixed_notes" 'Ann Lee'
    printf 'END:VCALENDAR\r\n'
} >"$work/meetings.ics"

mkdir "$work/dir"
"$cli" import "$work/meetings.ics" --dir "$work/dir" >"$work/keys"
[ "$(wc -l <"$work/keys")" -eq 4 ] || fail "the import made no four meetings"

squeeze() { tr -d ' \n\f'; } # pdftotext breaks lines where the writer did

check() { # number, then the texts the PDF must give back
    n=$1
    shift
    pdf="$work/out$n.pdf"
    "$cli" export pdf "$(sed -n "${n}p" "$work/keys")" "$pdf" --dir "$work/dir" 2>"$work/err"
    [ ! -s "$work/err" ] || fail "meeting $n: $(cat "$work/err")"
    qpdf --check "$pdf" >/dev/null || fail "qpdf rejects meeting $n"
    pdffonts "$pdf" | awk 'NR > 2 && $1 ~ /^[A-Z][A-Z][A-Z][A-Z][A-Z][A-Z]\+/ &&
        $(NF-4) == "yes" && $(NF-3) == "yes" && $(NF-2) == "yes" { ok = 1 } END { exit !ok }' ||
        fail "meeting $n has no embedded subset with a Unicode map: $(pdffonts "$pdf")"
    pdftotext "$pdf" - 2>"$work/err" | squeeze >"$work/text"
    [ ! -s "$work/err" ] || fail "pdftotext on meeting $n: $(cat "$work/err")"
    for text in "$@"; do
        grep -qF -- "$(printf '%s' "$text" | squeeze)" "$work/text" ||
            fail "missing in meeting $n: $text"
    done
    pdftoppm -r 30 -png "$pdf" "$work/page$n" 2>"$work/err"
    [ ! -s "$work/err" ] || fail "pdftoppm on meeting $n: $(cat "$work/err")"
    pdftotext -bbox "$pdf" "$work/boxes.html"
    # 612 points wide with a margin of 50 on the right.
    awk -F'xMax="' '/<word / { split($2, v, "\""); if (v[1] + 0 > 562) { print; bad = 1 } }
        END { exit bad }' "$work/boxes.html" >"$work/over" ||
        fail "meeting $n crosses the right margin: $(head -3 "$work/over")"
}

check 1 "$greek_title" "$greek_venue" "Notes$greek_notes" '1. Γιώργος Παπαδόπουλος'
check 2 "$russian_title" 'Москва, зал 3' "$russian_notes" '1. Иван Петров'
check 3 "$chinese_title" "$chinese_venue" "$chinese_notes" '1. 王小明'
check 4 "$mixed_title" "$mixed_notes" 'Meeting Documents'

# A character no installed font has is printed as a mark and counted.
key=$("$cli" add --title "$(printf 'Plan \364\217\277\275 ok')" --date 2006-04-03T09:45:00 \
      --dir "$work/dir")
"$cli" export pdf "$key" "$work/mark.pdf" --dir "$work/dir" 2>"$work/err"
grep -qF 'warning: 2 character(s) no installed font has' "$work/err" ||
    fail "no count of the missing characters: $(cat "$work/err")"
qpdf --check "$work/mark.pdf" >/dev/null || fail "qpdf rejects the file with marks"
echo "PDF files of every script pass qpdf, pdffonts, pdftotext and pdftoppm"
