# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""The module as a whole: it covers the installed headers, its stubs say what it is, its
enums are Python enums, and exceptions of Python code that the library calls are printed
but never abort the application."""

import ast
import enum
import keyword
import pathlib
import re
import textwrap

import pytest

import vyprefpanes

PROJECT = pathlib.Path(__file__).resolve().parents[2]


def public_headers():
    for folder in (PROJECT / 'include', PROJECT / 'src' / 'platform'):
        for header in sorted(folder.rglob('vy*.h')):
            if not header.name.endswith('_p.h'):
                yield header


def public_text(header):
    """The header without what it marks internal."""
    return re.sub(r'/// \\cond internal.*?/// \\endcond', '', header.read_text(), flags=re.S)


def exported_names(text):
    """The exported classes and namespaces of a header, and the functions exported outside classes."""
    classes = re.findall(r'^(?:class|struct) VY(?:PREFPANES|PLATFORM)_EXPORT (\w+)', text, re.M)
    namespaces = re.findall(r'^namespace (Vy\w+)\s*$', text, re.M)
    functions = re.findall(r'^VY(?:PREFPANES|PLATFORM)_EXPORT [\w:<>&*\s]*?\b(\w+)\(', text, re.M)
    return classes, namespaces, functions


def test_every_class_namespace_and_function_of_the_headers_is_bound():
    missing = []
    for header in public_headers():
        classes, namespaces, functions = exported_names(public_text(header))
        scopes = [vyprefpanes] + [getattr(vyprefpanes, name) for name in namespaces if hasattr(vyprefpanes, name)]
        missing += [f'{header.name}: {name}' for name in namespaces if not hasattr(vyprefpanes, name)]
        missing += [f'{header.name}: {name}' for name in classes if not any(hasattr(scope, name) for scope in scopes)]
        missing += [f'{header.name}: {name}()' for name in functions
                    if not any(hasattr(scope, name) for scope in scopes)]
    assert missing == []


def header_enums(text):
    """(scope, enum, members) for each enum of a header; the scope is the class or namespace around it."""
    scopes = [(match.start(), match.group(1) or match.group(2)) for match in
              re.finditer(r'^(?:class|struct) VY\w+_EXPORT (\w+)|^namespace (Vy\w+)', text, re.M)]
    for match in re.finditer(r'\benum\s+(?:class\s+)?(\w+)\s*\{(.*?)\};', text, re.S):
        scope = [name for start, name in scopes if start < match.start()][-1]
        body = re.sub(r'//[^\n]*|/\*.*?\*/', '', match.group(2), flags=re.S)
        members = [item.split('=')[0].strip() for item in body.split(',') if item.strip()]
        yield scope, match.group(1), members


def test_every_enum_has_the_members_of_its_header():
    for header in public_headers():
        for scope, name, members in header_enums(public_text(header)):
            python = getattr(getattr(vyprefpanes, scope), name)
            expected = {member + '_' if keyword.iskeyword(member) else member for member in members}
            assert set(python.__members__) == expected, f'{header.name}: {scope}::{name}'


def stub_tree():
    return ast.parse((pathlib.Path(vyprefpanes.__file__).parent / 'vyprefpanes.pyi').read_text())


def test_the_stubs_name_what_the_module_holds():
    stub = stub_tree()
    classes = {node.name: node for node in stub.body if isinstance(node, ast.ClassDef)}
    public = {name for name, value in vars(vyprefpanes).items() if isinstance(value, type) and not name.startswith('_')}
    assert set(classes) == public
    for name, node in classes.items():
        for inner in (child for child in node.body if isinstance(child, ast.ClassDef)):
            value = getattr(getattr(vyprefpanes, name), inner.name)
            bases = {ast.unparse(base) for base in inner.bases}
            if bases & {'enum.IntEnum', 'enum.IntFlag'}:
                kind = enum.IntFlag if 'enum.IntFlag' in bases else enum.IntEnum
                assert issubclass(value, kind), f'{name}.{inner.name}'
                assert {member.targets[0].id for member in inner.body} == set(value.__members__)


def test_the_functions_of_namespaces_are_static_in_the_stubs():
    namespace = next(node for node in stub_tree().body if isinstance(node, ast.ClassDef)
                     and node.name == 'VyStandardAction')
    functions = [node for node in namespace.body if isinstance(node, ast.FunctionDef)]
    assert functions and all('staticmethod' in map(ast.unparse, node.decorator_list) for node in functions)
    assert all(not node.args.args or node.args.args[0].arg != 'self' for node in functions)


def test_enums_are_python_enums_and_refuse_plain_ints():
    assert issubclass(vyprefpanes.VyColorScheme.ColorSet, enum.IntEnum)
    assert issubclass(vyprefpanes.VyStandardShortcut.StandardShortcut, enum.IntEnum)
    assert issubclass(vyprefpanes.VyConfigBase.WriteConfigFlag, enum.IntFlag)
    assert vyprefpanes.VyEncodingProber.ProberType.None_ == 0
    with pytest.raises(TypeError):
        vyprefpanes.VyColorScheme().shade(1)


FAILING_CALLABLES = textwrap.dedent('''
    import sys
    from PyQt5 import QtWidgets
    import vyprefpanes as vy

    assert sys.excepthook is sys.__excepthook__
    app = QtWidgets.QApplication([])

    def broken():
        raise ValueError('a slot failed')

    class Dialog(vy.VyConfigDialog):
        def isDefault(self):
            raise KeyError('an override failed')

    action = vy.VyStandardAction.save(broken, None)
    action.trigger()
    dialog = Dialog(None, 'settings', vy.VyCoreConfigSkeleton())
    dialog.show()
    app.processEvents()
    vy.VyStandardAction.quit(lambda one, two, three: None, None).trigger()
    print('still running')
''')


def test_exceptions_of_python_code_called_by_the_library_are_printed_not_fatal(run_python):
    finished = run_python('-c', FAILING_CALLABLES)
    assert finished.returncode == 0, finished.stderr
    assert finished.stdout.strip() == 'still running'
    for expected in ('ValueError: a slot failed', "KeyError: 'an override failed'", 'TypeError'):
        assert expected in finished.stderr
    assert finished.stderr.count('Traceback (most recent call last)') >= 2
