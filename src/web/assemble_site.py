#!/usr/bin/python3
"""Assembles the browser edition's static site: the page and its styles written by page_writer
from the window's table, the module, the script, the icons, the fonts the styles name with their
licences, and the service worker with the list of every file and the version they make up.

The fonts are the installed ones cut to the characters of German texts and answers, as WOFF2:
about 20 KB a face instead of 370 to 760 KB, which is most of what the first frame waits for."""
import argparse
import hashlib
import json
import re
import shutil
import subprocess
from pathlib import Path

from fontTools import subset

FONT_FOLDERS = [Path('/usr/share/fonts/truetype/liberation2'),
                Path('/usr/share/fonts/truetype/dejavu')]
# Latin with the Latin-1 letters, typographic punctuation, superscript digits and the euro sign.
FONT_CHARACTERS = [*range(0x20, 0x7F), *range(0xA0, 0x100), *range(0x2010, 0x2028),
                   *range(0x2070, 0x207A), 0x20AC]
FONT_LICENCES = {'Liberation': Path('/usr/share/doc/fonts-liberation2/copyright'),
                 'DejaVu': Path('/usr/share/doc/fonts-dejavu-core/copyright')}


def cut_font(source, target, family, shipped_family):
    """Writes `source` cut to FONT_CHARACTERS as WOFF2, its names changed from `family` to
    `shipped_family` (as "LiberationSerif" to "QuadrelSerif", "Liberation Serif" to "Quadrel
    Serif")."""
    cut = subset.Options()
    cut.flavor = 'woff2'
    cut.name_IDs = ['*']
    face = subset.load_font(str(source), cut)
    subsetter = subset.Subsetter(cut)
    subsetter.populate(unicodes=FONT_CHARACTERS)
    subsetter.subset(face)
    if family != shipped_family:
        spaced = re.sub(r'(?<=[a-z])(?=[A-Z])', ' ', family)
        shipped_spaced = re.sub(r'(?<=[a-z])(?=[A-Z])', ' ', shipped_family)
        for record in face['name'].names:
            if record.nameID in (0, 7, 13, 14):
                continue  # copyright, trademark and licence stay as they are
            text = record.toUnicode()
            renamed = text.replace(family, shipped_family).replace(spaced, shipped_spaced)
            if renamed != text:
                record.string = renamed
    subset.save_font(face, str(target), cut)


def module_script(module):
    """The WebAssembly module as a classic script, which loads from a server and from file://
    alike (a fetch does not), holding its bytes as the characters U+0000 to U+00FF of one
    string. Bytes below 0x80 stand as themselves and the others as escapes, so that the file is
    ASCII whatever character set a server claims: 32.2 KB gzip for a 79 KB module, against 40.8
    KB in base64."""
    characters = []
    for index, byte in enumerate(module):
        following = module[index + 1:index + 2]
        if byte == 0:
            characters.append('\\x00' if following.isdigit() else '\\0')
        elif byte in b'\n\r"\\' or byte >= 0x80:
            characters.append(f'\\x{byte:02x}')
        else:
            characters.append(chr(byte))
    return f'var quadrelModule = "{"".join(characters)}";\n'


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument('--out', type=Path, required=True)
    arguments.add_argument('--run', required=True, help='runs a WASI program')
    arguments.add_argument('--writer', required=True)
    arguments.add_argument('--module', type=Path, required=True)
    arguments.add_argument('--icons', type=Path, required=True)
    arguments.add_argument('--app-id', required=True)
    arguments.add_argument('--icon-sizes', default='128,256')
    arguments.add_argument('sources', type=Path, nargs='+')
    options = arguments.parse_args()

    site = options.out
    if site.exists():
        shutil.rmtree(site)
    (site / 'fonts').mkdir(parents=True)

    def written(*writer_arguments):
        return subprocess.run([options.run, options.writer, *writer_arguments], check=True,
                              capture_output=True).stdout

    def write(name, *writer_arguments):
        (site / name).write_bytes(written(*writer_arguments))

    write('index.html', 'html')
    write('manifest.webmanifest', 'manifest', options.icon_sizes)
    (site / 'quadrel-module.js').write_text(module_script(options.module.read_bytes()),
                                            encoding='ascii')
    worker = None
    for source in options.sources:
        if source.name == 'sw.js':
            worker = source.read_text()
        elif source.name == 'page.css':
            # One style sheet, one request: the kinds of control, then each control.
            (site / 'quadrel.css').write_bytes(source.read_bytes() + written('css'))
        else:
            shutil.copyfile(source, site / source.name)
    shutil.copyfile(options.icons / f'{options.app_id}.svg', site / 'icon.svg')
    for size in options.icon_sizes.split(','):
        shutil.copyfile(options.icons / 'hicolor' / f'{size}x{size}' / 'apps' /
                        f'{options.app_id}.png', site / f'icon-{size}.png')

    for line in written('fonts').decode().splitlines():
        source, shipped = line.split()
        cut_font(next(folder / f'{source}.ttf' for folder in FONT_FOLDERS
                      if (folder / f'{source}.ttf').exists()),
                 site / 'fonts' / f'{shipped}.woff2', source.split('-')[0], shipped.split('-')[0])
    for family, licence in FONT_LICENCES.items():
        shutil.copyfile(licence, site / 'fonts' / f'LICENCE-{family}.txt')

    files = sorted(path.relative_to(site).as_posix() for path in site.rglob('*') if path.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b'\0' + (site / name).read_bytes())
    cached = ['./'] + [name for name in files if not name.startswith('fonts/LICENCE')]
    (site / 'sw.js').write_text(f'const version = {json.dumps(digest.hexdigest()[:16])};\n'
                                f'const files = {json.dumps(cached)};\n' + worker)


if __name__ == '__main__':
    main()
