#!/usr/bin/python3
"""Assembles the browser edition's static site: the page and its styles written by page_writer
from the window's table, the module, the script, the icons, the fonts the styles name with their
licences, and the service worker with the list of every file and the version they make up."""
import argparse
import hashlib
import json
import re
import shutil
import subprocess
from pathlib import Path

FONT_FOLDERS = [Path('/usr/share/fonts/truetype/liberation2'),
                Path('/usr/share/fonts/truetype/dejavu')]
FONT_LICENCES = {'Liberation': Path('/usr/share/doc/fonts-liberation2/copyright'),
                 'DejaVu': Path('/usr/share/doc/fonts-dejavu-core/copyright')}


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

    def write(name, *writer_arguments):
        output = subprocess.run([options.run, options.writer, *writer_arguments], check=True,
                                capture_output=True).stdout
        (site / name).write_bytes(output)

    write('index.html', 'html')
    write('layout.css', 'css')
    write('manifest.webmanifest', 'manifest', options.icon_sizes)
    shutil.copyfile(options.module, site / 'quadrel.wasm')
    worker = None
    for source in options.sources:
        if source.name == 'sw.js':
            worker = source.read_text()
        else:
            shutil.copyfile(source, site / source.name)
    shutil.copyfile(options.icons / f'{options.app_id}.svg', site / 'icon.svg')
    for size in options.icon_sizes.split(','):
        shutil.copyfile(options.icons / 'hicolor' / f'{size}x{size}' / 'apps' /
                        f'{options.app_id}.png', site / f'icon-{size}.png')

    for font in sorted(set(re.findall(r'url\("fonts/([^"]+)"\)', (site / 'layout.css').read_text()))):
        found = next(folder / font for folder in FONT_FOLDERS if (folder / font).exists())
        shutil.copyfile(found, site / 'fonts' / font)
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
