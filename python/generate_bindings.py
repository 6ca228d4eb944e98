#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""Generates the C++ sources and the stubs of the Python module.

sip has no preprocessor, so what the C++ headers generate with macros, and what the .sip
files would otherwise copy from them, is written out here first: each .sip.in file becomes
a .sip file with its placeholders filled in from the headers.

    @STANDARD_ACTIONS@, @CREATORS@
        the standard commands and their creators, from the enum StandardAction and the
        X-macro list VY_STANDARD_ACTION_CREATORS of include/vystandardaction.h;
    @SIGNAL_ENUM <header> <Scope>::<Enum>@
        an enum that a signal passes, as a mapped type over an enum.IntEnum (PythonEnums
        says why), with the members of the enum in the header (relative to the project).

Then sip-build writes the module's sources (a fixed number of files, which CMake compiles)
and its .pyi stubs, which are made to say what the module is at run time, and a depfile
names every file read, so that CMake generates again when one changes.
"""

import argparse
import keyword
import pathlib
import re
import subprocess
import sys


def header_enum(header, name):
    """The enumerators of the C++ enum `name` in `header`, in order."""
    body = re.search(r'\benum\s+' + name + r'\s*\{(.*?)\};', header, re.S)
    if not body:
        raise SystemExit(f'no enum {name} found')
    text = re.sub(r'//[^\n]*|/\*.*?\*/', '', body.group(1), flags=re.S)
    return [item.split('=')[0].strip() for item in text.split(',') if item.strip()]


def header_creators(header):
    """The (creator, command) pairs of the X-macro list VY_STANDARD_ACTION_CREATORS."""
    definition = re.search(r'#define VY_STANDARD_ACTION_CREATORS\(X\)((?:[^\n]*\\\n)*[^\n]*)', header)
    if not definition:
        raise SystemExit('no VY_STANDARD_ACTION_CREATORS found')
    return re.findall(r'\bX\((\w+),\s*(\w+)\)', definition.group(1))


def creator_sip(creator):
    """The Python form of one creator: a callable, a bound signal or None, and the parent."""
    return f'''    SIP_PYOBJECT {creator}(SIP_PYOBJECT slot /TypeHint="Optional[PYQT_SLOT]"/,
        QObject *parent /GetWrapper, TypeHint="Optional[QObject]"/) /TypeHint="QAction"/;
%MethodCode
        sipRes = createStandardAction(a0, a1, a1Wrapper, [](auto receiver, auto slot, QObject *parent) {{
            return VyStandardAction::{creator}(receiver, std::move(slot), parent);
        }});
        sipIsErr = !sipRes;
%End'''


def standard_actions(header):
    """The standard commands and their creators, as the placeholders of vystandardaction.sip.in."""
    commands = header_enum(header, 'StandardAction')
    creators = header_creators(header)
    known = set(commands)
    for _, command in creators:
        if command not in known:
            raise SystemExit(f'the creator of {command} names no command of the enum')
    return {
        'STANDARD_ACTIONS': '\n'.join(f'        {command},' for command in commands),
        'CREATORS': '\n'.join(creator_sip(creator) for creator, _ in creators),
    }


def python_name(name):
    return name + '_' if keyword.iskeyword(name) else name


def signal_enum_sip(cpp_name, header_name, members):
    """The mapped type of an enum that signals pass, and the IntEnum made for it at import."""
    scope = cpp_name.rsplit('::', 1)[0]
    python = cpp_name.replace('::', '.')
    values = ',\n'.join(f'            {{"{python_name(member)}", int({cpp_name}::{member})}}' for member in members)
    return f'''// {cpp_name} is passed by signals, which PyQt converts only for sip's old-style enums,
// classes and mapped types: a mapped type over the enum.IntEnum that PythonEnums makes.
%MappedType {cpp_name} /TypeHint="{python}"/
{{
%TypeHeaderCode
#include <{header_name}>
#include "pythonenums.h"
%End

%ConvertFromTypeCode
    return PythonEnums::toPython(PythonEnums::enumClass("{cpp_name}"), int(*sipCpp));
%End

%ConvertToTypeCode
    PyObject *enumClass = PythonEnums::enumClass("{cpp_name}");
    if (!sipIsErr) {{
        return PythonEnums::isValue(enumClass, sipPy);
    }}
    int value = 0;
    if (!PythonEnums::fromPython(enumClass, sipPy, &value)) {{
        *sipIsErr = 1;
        return 0;
    }}
    *sipCppPtr = new {cpp_name}(static_cast<{cpp_name}>(value));
    return sipGetState(sipTransferObj);
%End
}};

%PostInitialisationCode
    if (!PythonEnums::registerEnum("{cpp_name}", sipType_{scope.replace('::', '_')}, {{
{values}
        }})) {{
        Py_DECREF(sipModule);
        return nullptr;
    }}
%End'''


class Expander:
    """Fills in the placeholders of the .sip.in files, and remembers what it read and made."""

    def __init__(self, source_dir):
        self.source_dir = source_dir
        self.read = []
        self.signal_enums = []  # (Python scope, enum name, Python member names)

    def header(self, relative):
        path = self.source_dir / relative
        self.read.append(path)
        return path.read_text()

    def signal_enum(self, match):
        header, cpp_name = match.group(1), match.group(2)
        members = header_enum(self.header(header), cpp_name.rsplit('::', 1)[1])
        scope, name = cpp_name.replace('::', '.').rsplit('.', 1)
        self.signal_enums.append((scope, name, [python_name(member) for member in members]))
        return signal_enum_sip(cpp_name, pathlib.Path(header).name, members)

    def expand(self, template):
        text = re.sub(r'@SIGNAL_ENUM (\S+) ([\w:]+)@', self.signal_enum, template)
        if '@STANDARD_ACTIONS@' in text:
            for name, value in standard_actions(self.header('include/vystandardaction.h')).items():
                text = text.replace(f'@{name}@', value)
        return text


def flag_enums(sip_dir):
    """The qualified Python names ("VyConfig.OpenFlag") of the enums declared as option sets."""
    names = set()
    for path in sip_dir.rglob('*.sip'):
        for cpp_name in re.findall(r'\bVyFlags<([\w:]+)>', path.read_text()):
            names.add(cpp_name.replace('::', '.'))
    names.discard('ENUM')
    return names


def fixed_stubs(stub, flags, signal_enums):
    """sip's stub with what the module is at run time.

    The enums sip writes as `class X(int)` are enum.IntEnum, or enum.IntFlag for option
    sets; the enums that signals pass, which sip knows as mapped types only, are added to
    their classes; the functions of a C++ namespace (a class deriving from
    sip.simplewrapper) are static methods, not methods taking self.
    """
    lines = stub.splitlines()
    fixed = []
    in_namespace = False
    for index, line in enumerate(lines):
        scope = re.match(r'class (\w+)\(', line)
        if scope:
            in_namespace = line.endswith('(PyQt5.sip.simplewrapper):')
            fixed.append(line)
            for enum_scope, name, members in signal_enums:
                if enum_scope == scope.group(1):
                    fixed.append(f'\n    class {name}(enum.IntEnum):')
                    fixed.extend(f'        {member} = ... # type: {enum_scope}.{name}' for member in members)
            continue
        enum = re.match(r'(\s*)class (\w+)\(int\):$', line)
        member = re.search(r'# type: ([\w.]+)$', lines[index + 1]) if enum and index + 1 < len(lines) else None
        if member:
            base = 'enum.IntFlag' if member.group(1) in flags else 'enum.IntEnum'
            line = f'{enum.group(1)}class {enum.group(2)}({base}):'
        function = re.match(r'    def (\w+)\(self(?:, )?(.*)$', line) if in_namespace else None
        if function:
            fixed.append('    @staticmethod')
            line = f'    def {function.group(1)}({function.group(2)}'
        fixed.append(line)
    text = '\n'.join(fixed) + '\n'
    return text.replace('\nimport typing\n', '\nimport enum\nimport typing\n', 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--sip-build', required=True, help='the sip-build program')
    parser.add_argument('--sip-dir', required=True, type=pathlib.Path, help='the .sip files')
    parser.add_argument('--generated-dir', required=True, type=pathlib.Path,
                        help='where the expanded .sip.in files go (on sip\'s include path)')
    parser.add_argument('--build-dir', required=True, type=pathlib.Path, help='sip-build\'s build folder')
    parser.add_argument('--parts', required=True, type=int, help='the number of C++ files to write')
    parser.add_argument('--source-dir', required=True, type=pathlib.Path, help='the project, for its headers')
    parser.add_argument('--depfile', required=True, type=pathlib.Path, help='the depfile to write')
    arguments = parser.parse_args()

    expander = Expander(arguments.source_dir)
    for template in sorted(arguments.sip_dir.rglob('*.sip.in')):
        expanded = arguments.generated_dir / template.relative_to(arguments.sip_dir).with_suffix('')
        expanded.parent.mkdir(parents=True, exist_ok=True)
        expanded.write_text(expander.expand(template.read_text()))

    build = subprocess.run([arguments.sip_build, '--no-compile', '--build-dir', str(arguments.build_dir),
                            '--concatenate', str(arguments.parts)], capture_output=True, text=True)
    if build.returncode != 0:
        sys.stderr.write(build.stdout + build.stderr)
        return build.returncode

    module_dir = arguments.build_dir / 'vyprefpanes'
    # sip writes fewer files than asked when the module has fewer parts to share out.
    for part in range(arguments.parts):
        source = module_dir / f'sipvyprefpanespart{part}.cpp'
        if not source.exists():
            source.write_text('// No part of the module was left for this file.\n')
    stub = module_dir / 'vyprefpanes.pyi'
    stub.write_text(fixed_stubs(stub.read_text(), flag_enums(arguments.sip_dir), expander.signal_enums))

    inputs = sorted(arguments.sip_dir.rglob('*.sip*')) + expander.read
    arguments.depfile.write_text(f'{stub}: ' + ' '.join(str(path).replace(' ', '\\ ') for path in inputs) + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
