# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a workbook with python3-openpyxl and prints the sheet it opens on, then for every
# sheet the rows given a height: "SHEET ROW HEIGHT"; exits 77 when the module is missing.
import sys

try:
    import openpyxl
except ImportError:
    sys.exit(77)

book = openpyxl.load_workbook(sys.argv[1])
print('ACTIVE %s' % book.active.title)
for sheet in book.worksheets:
    for row, dimension in sorted(sheet.row_dimensions.items()):
        if dimension.customHeight:
            print('%s %d %g' % (sheet.title, row, dimension.height))
