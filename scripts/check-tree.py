#!/usr/bin/env python3
"""Checks of the source tree that the compiler does not make, run by make test:
- layers: a file includes only from its own folder or a folder below it
  (app -> notifications -> monitor, jnCommonGUI -> lang -> base -> winframe);
- Markdown: every source path and source file name in backticks exists in the tree.
Prints each finding and exits 1 when there is one."""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Higher includes lower; folders of one height do not include each other.
LAYERS = {'app': 5, 'notifications': 4, 'monitor': 3, 'jnCommonGUI': 3, 'lang': 2, 'base': 1, 'winframe': 0}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^/"]+)/')
# What the build or a run makes, named in the documents but never in the tree.
MADE = ('build/', 'build-native/', 'out/', 'bin/', 'lib/', 'src/', 'Language/')
SOURCE_KINDS = ('.h', '.cpp', '.md', '.sh', '.py', '.cmake', '.def', '.rc', '.lng', '.txt')
PLAIN_PATH = re.compile(r'^[\w.\-/]+$')


def tracked_files():
    out = subprocess.check_output(['git', 'ls-files'], cwd=ROOT, text=True)
    return [f for f in out.split('\n') if f and os.path.exists(os.path.join(ROOT, f))]


def layer_findings(files):
    findings = []
    for path in files:
        folder = path.split('/')[0]
        if folder not in LAYERS or not path.endswith(('.h', '.cpp')):
            continue
        with open(os.path.join(ROOT, path), encoding='utf-8', errors='replace') as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match or match.group(1) not in LAYERS or match.group(1) == folder:
                    continue
                if LAYERS[match.group(1)] >= LAYERS[folder]:
                    findings.append(f'{path}:{number}: includes upward: {line.strip()}')
    return findings


def document_findings(files):
    tracked = set(files)
    folders = {os.path.dirname(f) for f in files}
    for folder in list(folders):
        while folder:
            folders.add(folder)
            folder = os.path.dirname(folder)
    names = {os.path.basename(f) for f in files}
    findings = []
    for document in (f for f in files if f.endswith('.md')):
        with open(os.path.join(ROOT, document), encoding='utf-8') as text:
            tokens = re.findall(r'`([^`\n]+)`', text.read())
        for token in tokens:
            if not PLAIN_PATH.match(token) or token.startswith(MADE):
                continue
            is_path = '/' in token and not token.startswith(('/', '.'))
            is_source = token.endswith(SOURCE_KINDS) and not token.startswith('.')
            if not (is_path or is_source):
                continue
            wanted = token.rstrip('/')
            beside = os.path.normpath(os.path.join(os.path.dirname(document), wanted))
            if wanted in tracked or wanted in folders or beside in tracked or beside in folders:
                continue
            if '/' not in wanted and wanted in names:
                continue
            findings.append(f'{document}: `{token}` is not in the tree')
    return findings


def main():
    files = tracked_files()
    findings = layer_findings(files) + document_findings(files)
    for finding in findings:
        print(finding)
    print(f'check-tree: {len(findings)} finding(s)')
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
