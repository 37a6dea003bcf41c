#!/usr/bin/python3
"""Rebuilds every bitmap of Quillory under res/.

Sources: the Tango icon theme (public domain) and the drawings below (vector
pictures written here as SVG and rendered with rsvg-convert).

Needs: python3-pil, librsvg2-bin, tango-icon-theme, fonts-dejavu-core.
Run:   /usr/bin/python3 res/make_images.py           (writes next to this script)

Every bitmap is written twice from the same sources: at its own size
(bitmapID.png) and at twice the size (bitmapID@2x.png) for screens that scale
by 150 or 200 per cent.  Sizes below are those of the first; SCALE multiplies
them while the second is drawn.

Image strips are cut by the program into equal-width images.  Their
background is the strip's transparent colour (white, or RGB(192,192,192) for
the toolbar); every picture is flattened onto that colour, and opaque pixels
that happen to have exactly that colour are nudged by one step so that they
do not turn transparent.
"""

import glob
import math
import os
import subprocess
import sys
from io import BytesIO

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
TANGO = os.environ.get("TANGO_DIR", "/usr/share/icons/Tango")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

SCALE = 1  # 2 while the @2x bitmaps are drawn

WHITE = (255, 255, 255)
GREY = (192, 192, 192)

# ---------------------------------------------------------------- helpers


def render_svg(data, w, h):
    """Render SVG text (or a path to an .svg file) to an RGBA image w x h."""
    if data.lstrip().startswith("<"):
        out = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h)],
                             input=data.encode(), capture_output=True, check=True).stdout
    else:
        out = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), data],
                             capture_output=True, check=True).stdout
    return Image.open(BytesIO(out)).convert("RGBA")


def tango(name, size):
    """A Tango icon at the given size: the hand-drawn PNG when the theme has
    one at that size, else the scalable drawing rendered at that size."""
    if size in (16, 22, 24, 32):
        hits = sorted(glob.glob(f"{TANGO}/{size}x{size}/*/{name}.png"))
        if hits:
            return Image.open(hits[0]).convert("RGBA")
    hits = sorted(glob.glob(f"{TANGO}/scalable/*/{name}.svg"))
    if not hits:
        sys.exit(f"Tango icon not found: {name}")
    return render_svg(hits[0], size, size)


def custom(name, size):
    return render_svg(DRAWINGS[name](), size, size)


def pic(src, size):
    """src is 'name' (Tango), 'c:name' (drawing here) or a callable."""
    if callable(src):
        return src(size)
    if src.startswith("c:"):
        return custom(src[2:], size)
    return tango(src, size)


def bbox(img):
    return img.getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox() or (0, 0, 1, 1)


def fit(src, w, h, prefer=None, valign="middle"):
    """The picture src placed in a transparent w x h cell (sizes before
    SCALE): the largest size whose visible part fits, centred on its visible
    part."""
    return fit_px(src, w * SCALE, h * SCALE, (prefer or max(w, h)) * SCALE, valign)


def fit_px(src, w, h, start, valign="middle"):
    """fit() in pixels of the image being drawn."""
    for s in range(start, 4, -1):
        img = pic(src, s)
        l, t, r, b = bbox(img)
        if r - l <= w and b - t <= h:
            break
    cell = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    x = (w - (r - l)) // 2 - l
    if valign == "top":
        y = -t
    elif valign == "bottom":
        y = h - b
    else:
        y = (h - (b - t)) // 2 - t
    return over(cell, img, (x, y))


def over(dst, src, pos):
    """Alpha-composite src onto dst at pos (src may stick out)."""
    layer = Image.new("RGBA", dst.size, (0, 0, 0, 0))
    layer.paste(src, pos)
    return Image.alpha_composite(dst, layer)


def with_emblem(base_src, emblem_src, size=32, esize=None, corner="br"):
    esize = esize or size // 2
    base = fit_px(base_src, size, size, size)
    em = pic(emblem_src, esize)
    if corner == "br":
        pos = (size - esize, size - esize)
    elif corner == "tr":
        pos = (size - esize, 0)
    else:
        pos = (0, size - esize)
    return over(base, em, pos)


def flatten(img, bg):
    """RGBA -> RGB on bg; opaque pixels equal to bg are nudged off it."""
    base = Image.new("RGBA", img.size, bg + (255,))
    rgb = Image.alpha_composite(base, img).convert("RGB")
    a = img.getchannel("A").load()
    px = rgb.load()
    nudge = tuple(c - 1 if c > 0 else 1 for c in bg)
    for y in range(img.size[1]):
        for x in range(img.size[0]):
            if a[x, y] >= 40 and px[x, y] == bg:
                px[x, y] = nudge
    return rgb


def strip(cells, w, h, bg=WHITE):
    w, h = w * SCALE, h * SCALE
    canvas = Image.new("RGBA", (w * len(cells), h), (0, 0, 0, 0))
    for i, c in enumerate(cells):
        assert c.size == (w, h), (i, c.size)
        canvas.paste(c, (i * w, 0))
    return flatten(canvas, bg)


def save(img, name):
    if SCALE != 1:
        stem, ext = os.path.splitext(name)
        name = f"{stem}@{SCALE}x{ext}"
    path = os.path.join(HERE, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if name.endswith(".gif"):
        img.convert("RGB").convert("P", palette=Image.ADAPTIVE, colors=255).save(path)
    else:
        img.save(path, optimize=True)
    print(f"{name}: {img.size[0]}x{img.size[1]}")


def font(size, bold=False):
    f = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf")
    try:
        return ImageFont.truetype(f, size)
    except OSError:
        return ImageFont.load_default()


# ---------------------------------------------------------------- drawings
# Each drawing is an SVG on a 48 x 48 canvas (Tango style: gradient fill,
# darker outline of the same hue, soft shadow).  Pure white is avoided.

def _svg(body, defs="", vb=48):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{vb}" height="{vb}" '
            f'viewBox="0 0 {vb} {vb}"><defs>{defs}</defs>{body}</svg>')


def _lg(gid, c1, c2, x1=0, y1=0, x2=0, y2=1):
    return (f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


def _rg(gid, c1, c2, cx=0.4, cy=0.35, r=0.7):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></radialGradient>')


SHADOW = '<ellipse cx="24" cy="43" rx="18" ry="3.2" fill="#000" opacity=".16"/>'
PAPER = "#fdfdfb"


def d_coffee():
    defs = _lg("mug", "#ef2929", "#a40000", 0, 0, 1, 0) + _lg("sau", "#eeeeec", "#babdb6")
    return _svg(SHADOW +
                '<ellipse cx="22" cy="39" rx="18" ry="4.5" fill="url(#sau)" stroke="#888a85" stroke-width="1.5"/>'
                '<path d="M34 19c8-1 9 10 0 12" fill="none" stroke="#a40000" stroke-width="4.5"/>'
                '<path d="M34 19c8-1 9 10 0 12" fill="none" stroke="#ef2929" stroke-width="2"/>'
                '<path d="M8 15h28v6c0 9-5 16-14 16S8 30 8 21z" fill="url(#mug)" stroke="#a40000" stroke-width="1.5"/>'
                '<ellipse cx="22" cy="15" rx="14" ry="3.2" fill="#8f5902" stroke="#a40000" stroke-width="1.5"/>'
                '<path d="M11 20v3c0 5 2 9 5 11" fill="none" stroke="#f8a0a0" stroke-width="1.5" opacity=".7"/>'
                '<path d="M16 10c-2-2 2-4 0-7M22 10c-2-2 2-4 0-7M28 10c-2-2 2-4 0-7" fill="none" '
                'stroke="#888a85" stroke-width="1.8" stroke-linecap="round" opacity=".8"/>', defs)


def d_phone():
    defs = _lg("base", "#555753", "#2e3436") + _lg("hand", "#ef2929", "#a40000")
    keys = "".join(f'<rect x="{17 + 5 * (i % 3)}" y="{26 + 4 * (i // 3)}" width="3.4" height="2.6" rx=".6" fill="#d3d7cf"/>'
                   for i in range(9))
    return _svg(SHADOW +
                '<path d="M5 40l5-17c1-2 2-3 4-3h20c2 0 3 1 4 3l5 17z" fill="url(#base)" stroke="#2e3436" stroke-width="1.5" stroke-linejoin="round"/>'
                + keys +
                '<path d="M4 17c0-8 40-8 40 0v3c0 1-1 2-2 2h-7c-1 0-2-1-2-2v-2c-5-2-13-2-18 0v2c0 1-1 2-2 2H6c-1 0-2-1-2-2z" '
                'fill="url(#hand)" stroke="#a40000" stroke-width="1.5"/>'
                '<path d="M7 16c2-4 32-4 34 0" fill="none" stroke="#f8a0a0" stroke-width="1.2" opacity=".8"/>', defs)


def _board(inner):
    defs = _lg("brd", PAPER, "#d3d7cf")
    return _svg(SHADOW +
                '<rect x="4.5" y="5.5" width="39" height="35" rx="2" fill="url(#brd)" stroke="#888a85" stroke-width="1.5"/>'
                '<path d="M10 10v25h29" fill="none" stroke="#555753" stroke-width="1.5"/>' + inner, defs)


def d_barchart():
    return _board('<rect x="13.5" y="24.5" width="6" height="10" fill="#73d216" stroke="#4e9a06"/>'
                  '<rect x="21.5" y="18.5" width="6" height="16" fill="#729fcf" stroke="#204a87"/>'
                  '<rect x="29.5" y="12.5" width="6" height="22" fill="#fcaf3e" stroke="#ce5c00"/>')


def d_trend():
    return _board('<path d="M12 31l7-8 6 4 10-12" fill="none" stroke="#cc0000" stroke-width="3" stroke-linejoin="round"/>'
                  '<path d="M31 12l7-1-1 7z" fill="#cc0000" stroke="#cc0000" stroke-width="1" stroke-linejoin="round"/>'
                  '<path d="M12 33l7-4 6 2 12-6" fill="none" stroke="#3465a4" stroke-width="2" stroke-linejoin="round" opacity=".8"/>')


def d_piechart():
    cx, cy, r = 23, 22, 17
    parts = [(0.42, "#3465a4", "#204a87"), (0.25, "#f57900", "#ce5c00"),
             (0.2, "#73d216", "#4e9a06"), (0.13, "#edd400", "#c4a000")]
    a0 = -math.pi / 2
    body = '<ellipse cx="24" cy="41" rx="17" ry="3.5" fill="#000" opacity=".16"/>'
    for i, (f, c, s) in enumerate(parts):
        a1 = a0 + f * 2 * math.pi
        dx = dy = 0
        if i == 1:
            mid = (a0 + a1) / 2
            dx, dy = 2.5 * math.cos(mid), 2.5 * math.sin(mid)
        x0, y0 = cx + dx + r * math.cos(a0), cy + dy + r * math.sin(a0)
        x1, y1 = cx + dx + r * math.cos(a1), cy + dy + r * math.sin(a1)
        large = 1 if f > 0.5 else 0
        body += (f'<path d="M{cx + dx:.2f} {cy + dy:.2f}L{x0:.2f} {y0:.2f}A{r} {r} 0 {large} 1 {x1:.2f} {y1:.2f}z" '
                 f'fill="{c}" stroke="{s}" stroke-width="1.3" stroke-linejoin="round"/>')
        a0 = a1
    body += f'<circle cx="{cx}" cy="{cy}" r="{r - 3}" fill="none" stroke="{PAPER}" stroke-width="1" opacity=".25"/>'
    return _svg(body)


def d_clock():
    defs = _rg("face", PAPER, "#d3d7cf", 0.45, 0.4, 0.65) + _lg("rim", "#729fcf", "#204a87")
    ticks = ""
    for i in range(12):
        a = i * math.pi / 6
        r1 = 13 if i % 3 else 11.5
        ticks += (f'<line x1="{24 + r1 * math.sin(a):.2f}" y1="{23 - r1 * math.cos(a):.2f}" '
                  f'x2="{24 + 15 * math.sin(a):.2f}" y2="{23 - 15 * math.cos(a):.2f}" stroke="#555753" '
                  f'stroke-width="{2 if i % 3 == 0 else 1.2}"/>')
    return _svg(SHADOW +
                '<circle cx="24" cy="23" r="19" fill="url(#rim)" stroke="#204a87" stroke-width="1.5"/>'
                '<circle cx="24" cy="23" r="16" fill="url(#face)" stroke="#204a87" stroke-width="1"/>' + ticks +
                '<path d="M24 23V12M24 23l7 4" fill="none" stroke="#2e3436" stroke-width="2.4" stroke-linecap="round"/>'
                '<path d="M24 23l-6 9" stroke="#cc0000" stroke-width="1.2" stroke-linecap="round"/>'
                '<circle cx="24" cy="23" r="1.8" fill="#2e3436"/>', defs)


def d_flag():
    defs = _lg("fl", "#ef2929", "#a40000", 0, 0, 1, 1) + _lg("pole", "#babdb6", "#555753", 0, 0, 1, 0)
    return _svg(SHADOW +
                '<rect x="9.5" y="6" width="3.5" height="37" rx="1" fill="url(#pole)" stroke="#555753" stroke-width="1"/>'
                '<circle cx="11.25" cy="5" r="2.6" fill="#edd400" stroke="#c4a000"/>'
                '<path d="M13 8c9-5 15 5 28 0v17c-13 5-19-5-28 0z" fill="url(#fl)" stroke="#a40000" stroke-width="1.5" stroke-linejoin="round"/>'
                '<path d="M15 10c8-3 14 4 24 1" fill="none" stroke="#f8a0a0" stroke-width="1.2" opacity=".7"/>', defs)


def d_trophy():
    defs = _lg("gold", "#fce94f", "#c4a000", 0, 0, 1, 0) + _lg("wood", "#c17d11", "#8f5902")
    return _svg(SHADOW +
                '<path d="M14 11c-8 0-8 12 2 12M34 11c8 0 8 12-2 12" fill="none" stroke="#c4a000" stroke-width="3"/>'
                '<path d="M13 6h22v9c0 9-5 14-11 14s-11-5-11-14z" fill="url(#gold)" stroke="#8f5902" stroke-width="1.5"/>'
                '<path d="M17 9v6c0 5 2 8 4 10" fill="none" stroke="#fdfbd0" stroke-width="2" opacity=".7"/>'
                '<path d="M21 28h6l1 6h-8z" fill="url(#gold)" stroke="#8f5902" stroke-width="1.2"/>'
                '<rect x="14.5" y="34.5" width="19" height="7" rx="1" fill="url(#wood)" stroke="#5e3a00" stroke-width="1.2"/>'
                '<rect x="20" y="36.5" width="8" height="3" fill="#edd400"/>', defs)


def d_target():
    return _svg(SHADOW +
                '<circle cx="22" cy="24" r="18" fill="#cc0000" stroke="#a40000" stroke-width="1.5"/>'
                f'<circle cx="22" cy="24" r="13.5" fill="{PAPER}"/>'
                '<circle cx="22" cy="24" r="9" fill="#cc0000"/>'
                f'<circle cx="22" cy="24" r="4.5" fill="{PAPER}"/>'
                '<circle cx="22" cy="24" r="2" fill="#a40000"/>'
                '<path d="M22 24L42 6" stroke="#2e3436" stroke-width="2.2" stroke-linecap="round"/>'
                '<path d="M40 4l2 2 4-1-2 2 1 4-2-2-2 1 1-3z" fill="#3465a4" stroke="#204a87" stroke-width="1"/>')


def d_easel():
    return _svg(SHADOW +
                '<path d="M13 44l7-14M35 44l-7-14M24 30v14" stroke="#8f5902" stroke-width="3" stroke-linecap="round"/>'
                '<rect x="4.5" y="4.5" width="39" height="27" rx="1.5" fill="#c17d11" stroke="#8f5902" stroke-width="1.5"/>'
                f'<rect x="7" y="7" width="34" height="22" fill="{PAPER}"/>'
                '<path d="M10 24l6-7 5 4 7-9 9 6" fill="none" stroke="#3465a4" stroke-width="2.2" stroke-linejoin="round"/>'
                '<path d="M10 11h10M10 14h7" stroke="#cc0000" stroke-width="1.5"/>'
                '<rect x="20" y="2" width="8" height="4" rx="1" fill="#888a85" stroke="#555753"/>')


def d_projector():
    defs = _lg("scr", "#eeeeec", "#babdb6") + _lg("body", "#eeeeec", "#888a85")
    return _svg(SHADOW +
                '<rect x="9.5" y="3.5" width="29" height="17" rx="1" fill="url(#scr)" stroke="#555753" stroke-width="1.2"/>'
                '<rect x="12" y="6" width="24" height="12" fill="#729fcf"/>'
                '<path d="M14 16l5-5 4 3 5-6 6 8z" fill="#3465a4"/>'
                '<path d="M33 26L13 18h22z" fill="#fce94f" opacity=".45"/>'
                '<rect x="5.5" y="25.5" width="37" height="14" rx="3" fill="url(#body)" stroke="#555753" stroke-width="1.5"/>'
                '<circle cx="34" cy="32.5" r="5.5" fill="#2e3436" stroke="#555753"/>'
                '<circle cx="34" cy="32.5" r="3" fill="#729fcf"/><circle cx="33" cy="31.5" r="1" fill="#eeeeec"/>'
                '<path d="M10 30h14M10 33h14M10 36h14" stroke="#888a85" stroke-width="1.2"/>', defs)


def d_checklist():
    defs = _lg("wood", "#c17d11", "#8f5902") + _lg("clip", "#babdb6", "#555753")
    rows = ""
    for i, done in enumerate((1, 1, 0, 1)):
        y = 16 + i * 7
        rows += f'<rect x="13.5" y="{y - 2.5}" width="5" height="5" fill="{PAPER}" stroke="#888a85"/>'
        if done:
            rows += (f'<path d="M13.5 {y - 0.5}l2.5 3 5-7" fill="none" stroke="#4e9a06" stroke-width="2.2" '
                     'stroke-linecap="round" stroke-linejoin="round"/>')
        rows += f'<path d="M22 {y}h12" stroke="#888a85" stroke-width="1.6"/>'
    return _svg(SHADOW +
                '<rect x="7.5" y="5.5" width="33" height="38" rx="3" fill="url(#wood)" stroke="#5e3a00" stroke-width="1.2"/>'
                f'<rect x="10.5" y="9.5" width="27" height="31" fill="{PAPER}" stroke="#888a85"/>'
                '<rect x="17.5" y="2.5" width="13" height="7" rx="2" fill="url(#clip)" stroke="#2e3436"/>' + rows, defs)


def d_briefcase():
    defs = _lg("lea", "#c17d11", "#8f5902")
    return _svg(SHADOW +
                '<path d="M17 15v-5c0-1 1-2 2-2h10c1 0 2 1 2 2v5" fill="none" stroke="#5e3a00" stroke-width="3"/>'
                '<rect x="4.5" y="14.5" width="39" height="27" rx="3" fill="url(#lea)" stroke="#5e3a00" stroke-width="1.5"/>'
                '<path d="M5 25h38" stroke="#5e3a00" stroke-width="1.5"/>'
                '<path d="M7 17h34" stroke="#e9b96e" stroke-width="1.2" opacity=".7"/>'
                '<rect x="20.5" y="22.5" width="7" height="6" rx="1" fill="#edd400" stroke="#c4a000"/>', defs)


def d_airplane():
    defs = _lg("pl", "#729fcf", "#204a87", 0, 0, 1, 1)
    return _svg(SHADOW +
                '<g transform="rotate(45 24 23)"><path d="M24 2c2 0 3 2 3 5v11l17 10v4l-17-5v10l5 4v3l-8-2-8 2v-3l5-4V27L4 32v-4l17-10V7c0-3 1-5 3-5z" '
                'fill="url(#pl)" stroke="#204a87" stroke-width="1.5" stroke-linejoin="round"/>'
                '<path d="M24 5v30" stroke="#b8d0ec" stroke-width="1.2" opacity=".8"/></g>', defs)


def d_coins():
    defs = _rg("gold", "#fce94f", "#c4a000", 0.4, 0.35, 0.75)
    coin = ('<circle cx="{x}" cy="{y}" r="13" fill="url(#gold)" stroke="#8f5902" stroke-width="1.5"/>'
            '<circle cx="{x}" cy="{y}" r="10" fill="none" stroke="#c4a000" stroke-width="1.2"/>'
            '<text x="{x}" y="{ty}" font-family="DejaVu Sans" font-weight="bold" font-size="15" '
            'text-anchor="middle" fill="#8f5902">$</text>')
    return _svg(SHADOW + coin.format(x=17, y=27, ty=32.5) + coin.format(x=30, y=19, ty=24.5), defs)


def d_cake():
    defs = _lg("ck", "#ad7fa8", "#75507b")
    candles = "".join(
        f'<rect x="{x - 1.5}" y="12" width="3" height="9" fill="#729fcf" stroke="#204a87" stroke-width=".8"/>'
        f'<path d="M{x} 5c2 2 2 4 0 6c-2-2-2-4 0-6z" fill="#fcaf3e" stroke="#f57900" stroke-width=".8"/>'
        for x in (16, 24, 32))
    return _svg(SHADOW +
                '<ellipse cx="24" cy="39" rx="20" ry="4" fill="#d3d7cf" stroke="#888a85"/>'
                '<path d="M8 24v12c0 3 32 3 32 0V24z" fill="url(#ck)" stroke="#5c3566" stroke-width="1.2"/>'
                '<ellipse cx="24" cy="24" rx="16" ry="3.5" fill="#f4e7f2" stroke="#5c3566" stroke-width="1.2"/>'
                '<path d="M8.5 25c2 5 4 0 6 4s4-3 6 1 4-3 6 0 4-4 6 0 4-3 7-5" fill="none" stroke="#f4e7f2" stroke-width="2.2"/>'
                + candles, defs)


def d_megaphone():
    defs = _lg("mg", "#ef2929", "#a40000")
    return _svg(SHADOW +
                '<path d="M15 27l3 12h5l-2-12z" fill="#555753" stroke="#2e3436" stroke-linejoin="round"/>'
                '<path d="M8 19L31 8v30L8 27z" fill="url(#mg)" stroke="#a40000" stroke-width="1.5" stroke-linejoin="round"/>'
                '<ellipse cx="31" cy="23" rx="3.5" ry="15" fill="#eeeeec" stroke="#a40000" stroke-width="1.5"/>'
                '<rect x="3.5" y="18.5" width="5" height="9" rx="1" fill="#555753" stroke="#2e3436"/>'
                '<path d="M38 16c2 4 2 10 0 14M42 13c3 6 3 14 0 20" fill="none" stroke="#888a85" stroke-width="1.8" stroke-linecap="round"/>',
                defs)


def d_gradcap():
    defs = _lg("cap", "#555753", "#2e3436")
    return _svg(SHADOW +
                '<path d="M12 21v9c0 5 24 5 24 0v-9l-12 5z" fill="url(#cap)" stroke="#2e3436" stroke-width="1.2"/>'
                '<path d="M24 9l21 9-21 9L3 18z" fill="url(#cap)" stroke="#2e3436" stroke-width="1.2" stroke-linejoin="round"/>'
                '<path d="M24 11l16 7" stroke="#888a85" stroke-width="1" opacity=".8"/>'
                '<path d="M24 18l15 3v12" fill="none" stroke="#edd400" stroke-width="1.6"/>'
                '<path d="M37 32h4l1 6h-6z" fill="#edd400" stroke="#c4a000"/>'
                '<circle cx="24" cy="18" r="1.8" fill="#edd400"/>', defs)


def d_pushpin():
    defs = _lg("pin", "#ef2929", "#a40000", 0, 0, 1, 0)
    return _svg(SHADOW +
                '<path d="M8 42l12-13" stroke="#888a85" stroke-width="2.4" stroke-linecap="round"/>'
                '<g transform="rotate(40 28 20)"><rect x="21" y="4" width="14" height="5" rx="2" fill="url(#pin)" stroke="#a40000"/>'
                '<path d="M23 9h10v11h-10z" fill="url(#pin)" stroke="#a40000"/>'
                '<path d="M18 20h20l-2 4H20z" fill="url(#pin)" stroke="#a40000" stroke-linejoin="round"/>'
                '<path d="M25 10v9" stroke="#f8a0a0" stroke-width="1.4" opacity=".8"/></g>', defs)


def d_note():
    defs = _lg("nt", "#fce94f", "#edd400")
    return _svg(SHADOW +
                '<path d="M6.5 6.5h35v26l-9 9h-26z" fill="url(#nt)" stroke="#c4a000" stroke-width="1.5" stroke-linejoin="round"/>'
                '<path d="M41.5 32.5h-9v9z" fill="#c4a000" stroke="#c4a000" stroke-linejoin="round"/>'
                '<path d="M11 15h25M11 21h25M11 27h18" stroke="#c4a000" stroke-width="1.6" opacity=".8"/>'
                '<circle cx="24" cy="8" r="3" fill="#cc0000" stroke="#a40000"/>', defs)


def d_bolt():
    defs = _lg("bl", "#fce94f", "#f57900")
    return _svg(SHADOW +
                '<path d="M30 3L13 26h10l-5 17 19-24H27l7-16z" fill="url(#bl)" stroke="#ce5c00" stroke-width="1.6" stroke-linejoin="round"/>'
                '<path d="M8.5 5.5h5v5h5v5h-5v5h-5v-5h-5v-5h5z" fill="#73d216" stroke="#4e9a06" stroke-width="1.2" stroke-linejoin="round"/>',
                defs)


def d_info():
    defs = _lg("inf", "#729fcf", "#204a87")
    return _svg('<circle cx="24" cy="24" r="20" fill="url(#inf)" stroke="#204a87" stroke-width="2"/>'
                f'<circle cx="24" cy="13.5" r="3.5" fill="{PAPER}"/>'
                f'<rect x="20.5" y="20" width="7" height="17" rx="1.5" fill="{PAPER}"/>', defs)


def d_quill():
    """The product sign: a calendar page with a quill pen across it."""
    defs = (_lg("pg", PAPER, "#d3d7cf") + _lg("top", "#729fcf", "#204a87") +
            _lg("fth", "#8ae234", "#4e9a06", 0, 0, 1, 1))
    grid = ""
    for r in range(4):
        for c in range(5):
            x, y = 9 + c * 6.2, 19 + r * 5.6
            col = "#cc0000" if (r, c) == (1, 3) else "#babdb6"
            grid += f'<rect x="{x:.1f}" y="{y:.1f}" width="4.4" height="3.8" fill="{col}"/>'
    return _svg('<ellipse cx="24" cy="44" rx="19" ry="2.8" fill="#000" opacity=".18"/>'
                '<rect x="4.5" y="6.5" width="37" height="36" rx="2.5" fill="url(#pg)" stroke="#555753" stroke-width="1.2"/>'
                '<path d="M4.5 9c0-1.4 1.1-2.5 2.5-2.5h32c1.4 0 2.5 1.1 2.5 2.5v7h-37z" fill="url(#top)" stroke="#204a87" stroke-width="1.2"/>'
                '<rect x="11" y="2.5" width="3" height="8" rx="1.4" fill="#888a85" stroke="#2e3436" stroke-width=".8"/>'
                '<rect x="32" y="2.5" width="3" height="8" rx="1.4" fill="#888a85" stroke="#2e3436" stroke-width=".8"/>'
                + grid +
                '<path d="M46 2C35 4 26 12 21 24c-2 5-3 9-4 12l2 1c5-4 11-7 16-12h-6c5-3 9-5 12-9h-5c6-4 9-8 10-14z" '
                'fill="url(#fth)" stroke="#2e5e05" stroke-width="1.1" stroke-linejoin="round"/>'
                '<path d="M45 3C33 14 24 26 14 43" fill="none" stroke="#2e5e05" stroke-width="1.3" stroke-linecap="round"/>'
                '<path d="M16 39l-3 6 5-4z" fill="#2e3436"/>', defs)


def d_style(label, bar1, bar2, face, accent):
    def draw():
        defs = _lg("bar", bar1, bar2)
        return _svg(SHADOW +
                    f'<rect x="4.5" y="6.5" width="39" height="33" rx="2" fill="{face}" stroke="#555753" stroke-width="1.5"/>'
                    '<path d="M5 9c0-1 1-2 2-2h34c1 0 2 1 2 2v6H5z" fill="url(#bar)"/>'
                    f'<rect x="36" y="9" width="4" height="4" fill="{accent}" stroke="#2e3436" stroke-width=".6"/>'
                    f'<rect x="8" y="18" width="32" height="3" fill="{bar1}" opacity=".8"/>'
                    f'<text x="24" y="35" font-family="DejaVu Sans" font-weight="bold" font-size="{13 if len(label) > 2 else 15}" '
                    f'text-anchor="middle" fill="#2e3436">{label}</text>', defs)
    return draw


def d_people16(w=16, h=16, light=False):
    """A meeting chip: a blue rounded block holding two small figures."""
    def draw():
        c1, c2, st = ("#b8d0ec", "#729fcf", "#3465a4") if light else ("#729fcf", "#3465a4", "#204a87")
        dash = ' stroke-dasharray="2 1"' if light else ""
        defs = _lg("chip", c1, c2)
        fig = PAPER
        sx, sy = w / 16, h / 16
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"><defs>{defs}</defs>'
                f'<rect x=".5" y=".5" width="{w - 1}" height="{h - 1}" rx="2" fill="url(#chip)" stroke="{st}"{dash}/>'
                f'<g transform="scale({sx:.3f} {sy:.3f})">'
                f'<circle cx="6" cy="5.2" r="2.1" fill="{fig}"/><path d="M2.3 13c0-3 1.6-4.6 3.7-4.6s3.7 1.6 3.7 4.6z" fill="{fig}"/>'
                f'<circle cx="10.8" cy="6" r="1.8" fill="{fig}" opacity=".85"/><path d="M8.6 13c.2-2.6 1-3.9 2.2-3.9s3.2 1.2 3.2 3.9z" fill="{fig}" opacity=".85"/>'
                '</g></svg>')
    return draw


def d_person(w=16, h=13):
    def draw():
        defs = _lg("sh", "#729fcf", "#204a87") + _lg("hd", "#fcd9a8", "#e9b96e")
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 16 13"><defs>{defs}</defs>'
                '<path d="M2.5 12.5c0-4 2.3-5.5 5.5-5.5s5.5 1.5 5.5 5.5z" fill="url(#sh)" stroke="#204a87" stroke-linejoin="round"/>'
                '<circle cx="8" cy="3.8" r="3" fill="url(#hd)" stroke="#8f5902"/></svg>')
    return draw


# Calendar-sheet view pictures, pixel-aligned for 16 and 32 pixels.

def d_view(kind, S):
    def draw():
        k = S // 16
        p = 0.5
        defs = _lg("pg", PAPER, "#e6e6e2") + _lg("top", "#729fcf", "#3465a4")
        W = S - 1
        top = 3 * k + 1
        body = (f'<rect x="{p}" y="{k + p}" width="{W - 1}" height="{S - k - 1}" rx="{k}" fill="url(#pg)" stroke="#888a85"/>'
                f'<rect x="1" y="{k + 1}" width="{W - 2}" height="{top}" fill="url(#top)"/>'
                f'<path d="M1 {k + top + 1.5}H{W - 1}" stroke="#204a87"/>')
        if k >= 2:
            for rx in (4 * k, S - 5 * k):
                body += f'<rect x="{rx}" y="0" width="{k}" height="{3 * k}" fill="#555753"/>'
        y0 = k + top + 2          # first free row under the band
        y1 = S - 2                # last free row
        L, R = 2, S - 2
        if kind == "agenda":
            n = 3 if k == 1 else 4
            step = (y1 - y0 + 1) // n
            cols = ["#cc0000", "#3465a4", "#73d216", "#f57900"]
            for i in range(n):
                y = y0 + 1 + i * step
                sq = 2 * k
                body += f'<rect x="{L + k - 1}" y="{y}" width="{sq}" height="{sq}" fill="{cols[i]}"/>'
                body += (f'<rect x="{L + k + sq + 1}" y="{y + (sq - k) // 2}" width="{R - L - k - sq - 2}" '
                         f'height="{k}" fill="#888a85"/>')
        elif kind == "day":
            step = 3 * k
            y = y0 + step - 1
            while y < y1:
                body += f'<rect x="{L}" y="{y}" width="{R - L}" height="1" fill="#d3d7cf"/>'
                y += step
            body += f'<rect x="{L}" y="{y0}" width="{3 * k}" height="{y1 - y0}" fill="#eeeeec"/>'
            body += (f'<rect x="{L + 3 * k + 1.5}" y="{y0 + step - 0.5}" width="{R - L - 3 * k - 3}" height="{step * 2 - 1}" '
                     'fill="#fcaf3e" stroke="#ce5c00"/>')
        elif kind == "week":
            cw = (R - L) / 7
            for i in range(1, 7):
                x = round(L + i * cw)
                body += f'<rect x="{x}" y="{y0}" width="1" height="{y1 - y0}" fill="#d3d7cf"/>'
            for i, (c, a, b, col) in enumerate(((1, 0.15, 0.45, "#729fcf"), (3, 0.35, 0.8, "#fcaf3e"),
                                                (5, 0.1, 0.5, "#8ae234"), (2, 0.6, 0.95, "#ef2929"))):
                x = round(L + c * cw) + 1
                ya = y0 + round(a * (y1 - y0))
                yb = y0 + round(b * (y1 - y0))
                body += f'<rect x="{x}" y="{ya}" width="{max(1, round(cw) - 1)}" height="{yb - ya}" fill="{col}"/>'
        elif kind == "month":
            rows, cols = (3, 4) if k == 1 else (4, 6)
            cw = (R - L + 1) / cols
            rh = (y1 - y0 + 1) / rows
            for r in range(rows):
                for c in range(cols):
                    x = L + round(c * cw)
                    y = y0 + round(r * rh)
                    col = "#cc0000" if (r, c) == (1, 2) else ("#babdb6" if (r + c) % 5 else "#729fcf")
                    body += f'<rect x="{x}" y="{y}" width="{round(cw) - 1}" height="{round(rh) - 1}" fill="{col}"/>'
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{S}" height="{S}" viewBox="0 0 {S} {S}">'
                f'<defs>{defs}</defs>{body}</svg>')
    return draw


DRAWINGS = {
    "coffee": d_coffee, "phone": d_phone, "barchart": d_barchart, "trend": d_trend,
    "piechart": d_piechart, "clock": d_clock, "flag": d_flag, "trophy": d_trophy,
    "target": d_target, "easel": d_easel, "projector": d_projector, "checklist": d_checklist,
    "briefcase": d_briefcase, "airplane": d_airplane, "coins": d_coins, "cake": d_cake,
    "megaphone": d_megaphone, "gradcap": d_gradcap, "pushpin": d_pushpin, "note": d_note,
    "bolt": d_bolt, "info": d_info, "quill": d_quill,
    "style2003": d_style("2003", "#c4daf7", "#5d8fd8", "#e3effd", "#f57900"),
    "styleXP": d_style("XP", "#eeeeec", "#babdb6", "#f7f6f2", "#3465a4"),
}


def view_pic(kind):
    """Callable picture source for the calendar view pictures."""
    def src(size):
        S = 16 if size < 24 else (32 if size <= 32 else 48)
        img = render_svg(d_view(kind, S)(), S, S)
        if size != S:
            img = img.convert("RGBa").resize((size, size), Image.LANCZOS).convert("RGBA")
        return img
    return src


def svg_pic(draw, w, h):
    return lambda size: render_svg(draw(), w * SCALE, h * SCALE)


# ---------------------------------------------------------------- the pictures

# Meeting icons, index = icon index stored in a meeting.
MEETING_ICONS = [
    ("system-users", "People / general meeting"),
    ("x-office-calendar", "Calendar"),
    ("c:coffee", "Coffee"),
    ("c:phone", "Telephone"),
    ("x-office-presentation", "Presentation"),
    ("internet-group-chat", "Discussion"),
    ("internet-web-browser", "Globe"),
    ("c:barchart", "Bar chart"),
    ("c:piechart", "Pie chart"),
    ("x-office-document", "Document"),
    ("c:clock", "Clock"),
    ("c:projector", "Projector"),
    ("c:easel", "Whiteboard"),
    ("camera-video", "Video conference"),
    ("audio-input-microphone", "Microphone"),
    ("internet-mail", "Mail"),
    ("c:trophy", "Trophy"),
    ("c:target", "Target"),
    ("c:flag", "Milestone flag"),
    ("c:checklist", "Checklist"),
    ("x-office-spreadsheet", "Spreadsheet"),
    ("c:briefcase", "Briefcase"),
    ("c:airplane", "Travel"),
    ("c:coins", "Budget"),
    ("c:cake", "Celebration"),
    ("c:megaphone", "Announcement"),
    ("c:gradcap", "Training"),
    ("c:pushpin", "Pinned"),
    ("c:trend", "Trend chart"),
    ("x-office-address-book", "Address book"),
    ("face-smile", "Smile"),
    ("network-workgroup", "Network / online"),
    ("computer", "Computer"),
    ("accessories-calculator", "Calculator"),
    ("system-lock-screen", "Confidential"),
    ("emblem-important", "Important"),
    ("emblem-favorite", "Favourite"),
    ("dialog-information", "Idea / information"),
    ("weather-clear", "Sunny / outdoor"),
    ("user-home", "Home / remote"),
    ("applications-games", "Team building"),
    ("applications-graphics", "Design"),
    ("applications-development", "Engineering"),
    ("preferences-system", "Technical"),
    ("printer", "Printer"),
    ("folder", "Folder"),
    ("mail-attachment", "Attachment"),
    ("edit-paste", "Clipboard"),
    ("accessories-text-editor", "Notes"),
    ("help-browser", "Questions"),
    ("utilities-system-monitor", "Monitoring / review"),
    ("multimedia-player", "Handheld"),
    ("camera-photo", "Photo"),
    ("x-office-drawing", "Drawing"),
    ("system-software-update", "Release"),
    ("weather-storm", "Brainstorm"),
    ("weather-snow", "Winter"),
    (lambda s: with_emblem("system-users", "emblem-favorite", s), "Key people"),
    (lambda s: with_emblem("x-office-calendar", "system-users", s), "Team schedule"),
    (lambda s: with_emblem("internet-web-browser", "system-users", s), "International meeting"),
    (lambda s: with_emblem("c:phone", "system-users", s), "Conference call"),
    (lambda s: with_emblem("x-office-document", "c:checklist", s), "Contract / sign-off"),
    (lambda s: with_emblem("x-office-presentation", "emblem-favorite", s), "Keynote"),
    (lambda s: with_emblem("x-office-calendar", "c:clock", s), "Deadline"),
    (lambda s: with_emblem("system-users", "c:coffee", s), "Coffee meeting"),
    ("edit-find", "Review"),
    ("applications-office", "Office"),
    ("face-grin", "Party"),
    ("contact-new", "New contact / introduction"),
    ("weather-few-clouds", "Outlook"),
    ("applications-multimedia", "Media"),
    (lambda s: with_emblem("c:briefcase", "system-users", s), "Client meeting"),
]
assert len(MEETING_ICONS) == 72, len(MEETING_ICONS)


def meeting_cell(src, w=32, h=30):
    if callable(src):
        w, h = w * SCALE, h * SCALE
        img = src(32 * SCALE)
        l, t, r, b = bbox(img)
        if b - t > h:
            img = img.convert("RGBa").resize((h, h), Image.LANCZOS).convert("RGBA")
        cell = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        l, t, r, b = bbox(img)
        return over(cell, img, ((w - (r - l)) // 2 - l, (h - (b - t)) // 2 - t))
    return fit(src, w, h, prefer=32)


def build_all():
    global SCALE
    for SCALE in (1, 2):
        build()


def build():
    # 141: meeting icons, 72 x (32 x 45).  The picture sits in the top 30
    # rows (the agenda list draws the icon a third of the way down a 45-pixel
    # row, so only the top 30 rows show there); the rest is background.
    cells30 = [meeting_cell(src) for src, _ in MEETING_ICONS]
    cells45 = []
    for c in cells30:
        cell = Image.new("RGBA", (32 * SCALE, 45 * SCALE), (0, 0, 0, 0))
        cell.paste(c, (0, 0))
        cells45.append(cell)
    save(strip(cells45, 32, 45), "bitmap141.png")

    # 157: quick view pane, 76 x (32 x 30).
    fixed = [meeting_cell("c:bolt"), meeting_cell("help-browser"), meeting_cell("system-log-out"),
             meeting_cell(lambda s: with_emblem("x-office-document", "go-next", s))]
    save(strip(fixed + cells30, 32, 30), "bitmap157.png")

    # 154: main toolbar, 16 x 15, transparent colour RGB(192,192,192).
    tb = ["x-office-calendar", "appointment-new", "c:bolt", "accessories-text-editor", "user-trash",
          "edit-find", "bookmark-new", "mail-send-receive", "view-refresh", "preferences-system",
          "help-browser", "c:info"]
    save(strip([fit(s, 16, 15, prefer=16) for s in tb], 16, 15, GREY), "bitmap154.png")

    # 184: caption bar, 16 x 16.
    cap = [view_pic("agenda"), view_pic("day"), view_pic("week"), view_pic("month"),
           "document-print-preview", "appointment-new", "accessories-text-editor", "user-trash",
           "view-refresh", "bookmark-new", "document-save-as", "document-print", "help-browser",
           "system-search", "edit-find-replace"]
    save(strip([fit(s, 16, 16, prefer=16) for s in cap], 16, 16), "bitmap184.png")

    # 181: navigation bar, 25 x (32 x 32).
    nav = [view_pic("agenda"), view_pic("day"), view_pic("week"), view_pic("month"),
           "document-print-preview", "system-search", "c:bolt", "edit-find", "bookmark-new",
           "view-refresh", "document-save-as",
           lambda s: with_emblem("multimedia-player", "view-refresh", s),
           "preferences-system", "help-browser", "c:info", "system-log-out",
           "c:style2003", "c:styleXP", "accessories-text-editor", "user-trash", "document-print",
           lambda s: with_emblem("x-office-calendar", "go-down", s),
           lambda s: with_emblem("x-office-calendar", "go-up", s),
           "x-office-address-book", "appointment-new"]
    assert len(nav) == 25
    save(strip([meeting_cell(s, 32, 32) for s in nav], 32, 32), "bitmap181.png")

    # 188: search results, 16 x 16.
    res = ["edit-find-replace", "x-office-calendar", "text-x-generic"]
    save(strip([fit(s, 16, 16, prefer=16) for s in res], 16, 16), "bitmap188.png")

    # 143 / 148 / 149 / 189: item page row pictures.
    save(strip([meeting_cell(lambda s: with_emblem(view_pic("agenda"), "c:clock", s))], 32, 30), "bitmap143.png")
    save(strip([svg_pic(d_person(), 16, 13)(16)], 16, 13), "bitmap148.png")
    save(strip([fit("accessories-text-editor", 16, 16, prefer=16)], 16, 16), "bitmap149.png")
    save(strip([fit("x-office-document", 32, 32, prefer=32)], 32, 32), "bitmap189.png")

    # 145: to-do rows: low, medium, high, done, open.
    save(strip([render_svg(t, 16 * SCALE, 16 * SCALE) for t in todo_pictures()], 16, 16),
         "bitmap145.png")
    # 146: to-do header, three per column: first mode, second mode, neutral.
    save(strip([render_svg(t, 16 * SCALE, 16 * SCALE) for t in header_pictures()], 16, 16),
         "bitmap146.png")

    # 131 / 132 / 139 / 136: meeting markers and the drag image.
    save(strip([svg_pic(d_people16(), 16, 16)(16)], 16, 16), "bitmap131.png")
    save(strip([svg_pic(d_people16(light=True), 16, 16)(16)], 16, 16), "bitmap132.png")
    save(strip([svg_pic(d_people16(15, 13), 15, 13)(15)], 15, 13), "bitmap139.png")
    m = Image.new("RGBA", (30 * SCALE, 20 * SCALE), (0, 0, 0, 0))
    m = over(m, fit("system-users", 20, 20, prefer=22), (5 * SCALE, 0))
    save(strip([m], 30, 20), "bitmap136.png")

    # 133: calendar header background.
    save(header_background(), "bitmap133.png")

    # 175 / 177 / 180: Outlook import lists (notes, contacts, meetings).
    save(strip([fit("c:note", 16, 16, prefer=16)], 16, 16), "bitmap175.png")
    save(strip([fit("x-office-address-book", 16, 16, prefer=16)], 16, 16), "bitmap177.png")
    save(strip([fit("x-office-calendar", 16, 16, prefer=16)], 16, 16), "bitmap180.png")

    save(empty_agenda(), "bitmap140.png")
    save(about_picture(), "bitmap172.png")
    save(watermark(), "bitmap155.png")
    save(wizard_header(), "bitmap156.png")
    if SCALE != 1:
        return

    # Section pictures of the rich meeting page (background #E7E6CB).
    page = (0xE7, 0xE6, 0xCB)
    for name, src in (("detail", "x-office-calendar"), ("agenda", view_pic("agenda")),
                      ("notes", "c:note"), ("attendees", "system-users"), ("todo", "c:checklist"),
                      ("minutes", "accessories-text-editor"), ("document", "document-open")):
        img = fit(src, 40, 40, prefer=40)
        save(flatten(img, page), f"html_imgs/{name}.gif")

    # Application icon.
    save(custom("quill", 256), "quillory.png")
    save(custom("quill", 48), "quillory-48.png")


def todo_pictures():
    box = ('<rect x="2.5" y="2.5" width="11" height="11" rx="1.5" fill="url(#bx)" stroke="#555753"/>')
    bx = _lg("bx", PAPER, "#d3d7cf")
    low = _svg('<path d="M8 14L3 8h3V2h4v6h3z" fill="#729fcf" stroke="#204a87" stroke-linejoin="round"/>', vb=16)
    med = _svg('<circle cx="8" cy="8" r="4.5" fill="#f57900" stroke="#ce5c00"/>'
               '<circle cx="7" cy="7" r="1.6" fill="#fcd9a8"/>', vb=16)
    high = _svg('<path d="M6.2 1.5h3.6l-.6 8.5H6.8z" fill="#ef2929" stroke="#a40000" stroke-linejoin="round"/>'
                '<circle cx="8" cy="13" r="2" fill="#ef2929" stroke="#a40000"/>', vb=16)
    done = _svg(box + '<path d="M4.5 8l2.8 3L13.5 3.5" fill="none" stroke="#4e9a06" stroke-width="2.2" '
                'stroke-linecap="round" stroke-linejoin="round"/>', bx, vb=16)
    open_ = _svg(box, bx, vb=16)
    return [low, med, high, done, open_]


def header_pictures():
    bx = _lg("bx", PAPER, "#d3d7cf")
    up = '<path d="M12 5.5l3 4h-6z" fill="#555753"/>'
    down = '<path d="M9 6.5h6l-3 4z" fill="#555753"/>'
    # the glyph of each column, drawn in the left 10 pixels (or centred)
    bang = ('<path d="M{x1} 2.5h2.6l-.5 7.5h-1.6z" fill="#ef2929" stroke="#a40000" stroke-width=".8" stroke-linejoin="round"/>'
            '<circle cx="{cx}" cy="13" r="1.6" fill="#ef2929" stroke="#a40000" stroke-width=".8"/>')
    check = ('<rect x="{x}.5" y="3.5" width="9" height="9" rx="1" fill="url(#bx)" stroke="#555753"/>'
             '<path d="M{a} 8l2 2.3 4.2-5.5" fill="none" stroke="#4e9a06" stroke-width="1.9" stroke-linecap="round" stroke-linejoin="round"/>')
    lines = ('<rect x="{x}" y="3" width="8" height="1.6" fill="#3465a4"/><rect x="{x}" y="6.5" width="6" height="1.6" fill="#555753"/>'
             '<rect x="{x}" y="10" width="8" height="1.6" fill="#555753"/><rect x="{x}" y="13.5" width="5" height="1.6" fill="#555753"/>')

    def g_bang(centre):
        x = 6.7 if centre else 2.7
        return bang.format(x1=x, cx=x + 1.3)

    def g_check(centre):
        x = 3 if centre else 0
        return check.format(x=x, a=x + 2)

    def g_lines(centre):
        return lines.format(x=4 if centre else 0.5)

    out = []
    for g, first, second in ((g_bang, down, up), (g_check, up, down), (g_lines, up, down)):
        out.append(_svg(g(False) + first, bx, vb=16))
        out.append(_svg(g(False) + second, bx, vb=16))
        out.append(_svg(g(True), bx, vb=16))
    return out


def header_background():
    K = SCALE
    w, h = 64 * K, 24 * K
    img = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(img)
    c1, c2 = (250, 250, 249), (214, 218, 224)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(c1, c2)))
    d.rectangle([0, h - K, w, h - 1], fill=(160, 166, 176))
    d.rectangle([0, 0, w, K - 1], fill=(254, 254, 254))
    return img


def empty_agenda():
    K = SCALE
    w, h = 350 * K, 60 * K
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    icon = fit("x-office-calendar", 32, 32)
    img = over(img, icon, ((w - 32 * K) // 2, 2 * K))
    out = flatten(img, WHITE)
    d = ImageDraw.Draw(out)
    text = "No meetings scheduled for this month"
    f = font(13 * K, bold=True)
    tw = d.textlength(text, font=f)
    d.text(((w - tw) / 2, 39 * K), text, font=f, fill=(85, 87, 83))
    return out


def _vgrad(w, h, c1, c2):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        d.line([(0, y), (w, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(c1, c2)) + (255,))
    return img


def _hgrad(w, h, c1, c2):
    return _vgrad(h, w, c1, c2).rotate(90, expand=True).transpose(Image.FLIP_TOP_BOTTOM)


def about_picture():
    K = SCALE
    w, h = 150 * K, 150 * K
    img = _vgrad(w, h, (253, 253, 251), (214, 228, 244))
    img = over(img, custom("quill", 96 * K), ((w - 96 * K) // 2, 8 * K))
    out = img.convert("RGB")
    d = ImageDraw.Draw(out)
    f = font(20 * K, bold=True)
    tw = d.textlength("Quillory", font=f)
    d.text(((w - tw) / 2 + K, 112 * K), "Quillory", font=f, fill=(186, 189, 182))
    d.text(((w - tw) / 2, 111 * K), "Quillory", font=f, fill=(32, 74, 135))
    d.rectangle([0, 0, w - 1, h - 1], outline=(114, 159, 207), width=K)
    return flatten(out.convert("RGBA"), WHITE)


def watermark():
    """Wizard watermark, 499 x 500: a quiet page with the product sign and a
    blue band on the left, light enough for the page's controls on top."""
    K = SCALE
    w, h = 499 * K, 500 * K
    img = _vgrad(w, h, (252, 252, 250), (232, 238, 246))
    band = _vgrad(150 * K, h, (114, 159, 207), (32, 74, 135))
    img.paste(band, (0, 0))
    edge = ImageDraw.Draw(img)
    edge.rectangle([150 * K, 0, 151 * K - 1, h], fill=(32, 74, 135, 255))
    edge.rectangle([151 * K, 0, 152 * K - 1, h], fill=(186, 205, 230, 255))
    img = over(img, custom("quill", 128 * K), (11 * K, 40 * K))
    # faint calendar-grid motif on the band
    grid = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(grid)
    for r in range(6):
        for c in range(4):
            x, y = (22 + c * 28) * K, (262 + r * 28) * K
            d.rounded_rectangle([x, y, x + 22 * K, y + 22 * K], 3 * K,
                                fill=(238, 238, 236, 60 if (r + c) % 3 else 110))
    img = Image.alpha_composite(img, grid)
    out = img.convert("RGB")
    d = ImageDraw.Draw(out)
    f = font(22 * K, bold=True)
    tw = d.textlength("Quillory", font=f)
    d.text(((150 * K - tw) / 2, 182 * K), "Quillory", font=f, fill=(238, 238, 236))
    f2 = font(11 * K)
    sub = "Meeting records"
    tw = d.textlength(sub, font=f2)
    d.text(((150 * K - tw) / 2, 210 * K), sub, font=f2, fill=(211, 215, 207))
    return flatten(out.convert("RGBA"), WHITE)


def wizard_header():
    """Wizard header, 499 x 59: light on the left for the title text, the
    product sign on the right."""
    K = SCALE
    w, h = 499 * K, 59 * K
    img = _hgrad(w, h, (253, 253, 251), (200, 216, 238))
    d = ImageDraw.Draw(img, "RGBA")
    d.rectangle([0, h - 2 * K, w, h - K - 1], fill=(114, 159, 207, 255))
    d.rectangle([0, h - K, w, h - 1], fill=(32, 74, 135, 255))
    img = over(img, fit("system-users", 48, 48, prefer=48), (w - 110 * K, 5 * K))
    img = over(img, custom("quill", 48 * K), (w - 56 * K, 4 * K))
    return flatten(img, WHITE)


if __name__ == "__main__":
    build_all()
