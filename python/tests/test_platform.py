# SPDX-FileCopyrightText: 2026 The VyPrefPanes developers
# SPDX-License-Identifier: MIT

"""The rest of the platform layer from Python: fuzzy matching, translation, about data, page
dialogs, button items, encodings, data folders, colors."""

import gc

import pytest
from PyQt5 import QtCore, QtGui, QtWidgets

from vyprefpanes import (VYPREFPANES_LOG, VyAboutData, VyAcceleratorManager, VyCharsets, VyColorUtils, VyDataPaths,
                         VyFuzzyMatcher, VyGuiItem, VyLocalizedString, VyPageDialog, VyPageWidgetItem, VySeparator,
                         VyStandardGuiItem, vyi18nd, vyi18ndc)


@pytest.mark.parametrize('pattern, text, matched', [
    ('sa', 'Save As', True),
    ('tab close', 'Close Tab', True),
    ('offnen', 'Öffnen', True),
    ('xyz', 'Save As', False),
    ('', 'anything', True),
])
def test_every_form_of_match_agrees(pattern, text, matched):
    plain = VyFuzzyMatcher.match(pattern, text)
    assert plain.matched is matched
    prepared = VyFuzzyMatcher.Pattern(pattern)
    for result in (VyFuzzyMatcher.match(pattern, VyFuzzyMatcher.FoldedText(text)),
                   VyFuzzyMatcher.match(prepared, text),
                   VyFuzzyMatcher.match(prepared, VyFuzzyMatcher.FoldedText(text))):
        assert (result.matched, result.score) == (plain.matched, plain.score)
    if text.isascii():
        assert VyFuzzyMatcher.match(prepared, text.encode('latin-1')).score == plain.score
    listed = VyFuzzyMatcher.FoldedTextList()
    listed.append('')
    listed.append(text)
    assert VyFuzzyMatcher.match(prepared, listed, 1).score == plain.score
    assert VyFuzzyMatcher.matchSimple(pattern.replace(' ', ''), text) is (matched and ' ' not in pattern)


def test_matched_ranges_and_pattern_terms():
    ranges = VyFuzzyMatcher.matchedRanges('sa', 'Save As')
    assert [(r.start, r.length) for r in ranges] == [(0, 1), (5, 1)]
    assert VyFuzzyMatcher.matchedRanges('sx', 'Save As') == []
    partial = VyFuzzyMatcher.matchedRanges('sx', 'Save As', VyFuzzyMatcher.RangeType.Partial)
    assert [(r.start, r.length) for r in partial] == [(0, 1)]
    terms = VyFuzzyMatcher.Pattern('Tab  close')
    assert [terms.term(index) for index in range(terms.termCount())] == ['tab', 'close']
    with pytest.raises(IndexError):
        terms.term(2)
    with pytest.raises(IndexError):
        terms.term(-1)
    texts = VyFuzzyMatcher.FoldedTextList()
    texts.append('Save As')
    texts.replace(0, 'Close Tab')
    assert len(texts) == texts.count() == 1 and VyFuzzyMatcher.match(terms, texts, 0).matched
    for bad in (lambda: VyFuzzyMatcher.match(terms, texts, 1), lambda: texts.replace(-1, 'x')):
        with pytest.raises(IndexError):
            bad()


def test_texts_translate_with_their_arguments():
    text = vyi18nd('vyprefpanes5', '%1 of %2').subs(3).subs('seven')
    assert text.toString() == str(text) == '3 of seven'
    assert vyi18nd(None, '%1 %').subs(2.5, 0, 'f', 1).toString() == '2.5 %'
    assert vyi18ndc('vyprefpanes5', 'a context', 'Text').toString() == 'Text'
    assert VyLocalizedString().isEmpty()
    assert VyLocalizedString.removeAcceleratorMarker('&File && Folders') == 'File & Folders'
    assert VYPREFPANES_LOG().categoryName() == 'vykit.prefpanes'


def test_about_data_setters_chain_on_the_same_object(qapp):
    about = VyAboutData('editor')
    assert about.setDisplayName('Editor').setVersion('1.2') is about
    assert (about.displayName(), about.version(), about.programIconName()) == ('Editor', '1.2', 'editor')
    name = qapp.applicationName()
    VyAboutData.setApplicationData(about)
    try:
        assert qapp.applicationName() == 'editor' and VyAboutData.applicationData().version() == '1.2'
    finally:
        VyAboutData.setApplicationData(VyAboutData(name))


def test_a_page_dialog_adopts_its_pages(qtbot):
    dialog = VyPageDialog()
    qtbot.addWidget(dialog)
    assert dialog.faceType() is VyPageDialog.FaceType.List
    first = dialog.addPage(QtWidgets.QLabel('one'), 'One')
    second = VyPageWidgetItem(QtWidgets.QLabel('two'), 'Two')
    assert dialog.addPage(second) is second
    del second
    gc.collect()
    assert [page.name() for page in dialog.pages()] == ['One', 'Two']
    assert dialog.pages()[1].widget().text() == 'two'
    assert dialog.currentPage() is first
    with qtbot.waitSignal(dialog.pageRemoved):
        dialog.removePage(first)
    assert len(dialog.pages()) == 1
    assert dialog.addPage(None) is None
    dialog.setFaceType(VyPageDialog.FaceType.Plain)
    with pytest.raises(TypeError):
        dialog.setFaceType(1)


def test_a_page_dialog_filters_its_list_under_a_header_it_owns(qtbot):
    dialog = VyPageDialog()
    qtbot.addWidget(dialog)
    dialog.setPageListHeader(QtWidgets.QLineEdit('find'))
    gc.collect()
    assert dialog.pageListHeader().text() == 'find'
    with qtbot.waitSignal(dialog.pageAdded) as added:
        page = dialog.addPage(QtWidgets.QLabel('one'), 'One')
    assert added.args == [page]
    dialog.setPageHidden(page, True)
    assert dialog.isPageHidden(page) and dialog.currentPage() is page
    dialog.setPageListPlaceholderText('No match')
    assert dialog.pageListPlaceholderText() == 'No match'


def test_button_items_dress_buttons(qtbot):
    box = QtWidgets.QDialogButtonBox(QtWidgets.QDialogButtonBox.Ok | QtWidgets.QDialogButtonBox.Cancel)
    qtbot.addWidget(box)
    VyStandardGuiItem.translateButtonBox(box)
    assert box.button(QtWidgets.QDialogButtonBox.Ok).text() == VyStandardGuiItem.ok().text()
    back = VyStandardGuiItem.back(VyStandardGuiItem.BidiMode.IgnoreRTL)
    button = QtWidgets.QPushButton()
    qtbot.addWidget(button)
    VyGuiItem.assign(button, back)
    assert button.text() == back.text() and back.plainText() == back.text().replace('&', '')
    VyGuiItem.assign(None, back)
    assert VyStandardGuiItem.standardButton(QtWidgets.QDialogButtonBox.NoButton).text() == ''


def test_encodings_by_script():
    charsets = VyCharsets.charsets()
    codec, ok = charsets.codecForName('utf8')
    assert ok and codec.name() == b'UTF-8'
    assert charsets.codecForName('no such encoding') == (None, False)
    scripts = charsets.encodingsByScript()
    assert all(isinstance(name, str) for script in scripts for name in script)
    assert charsets.encodingForName(charsets.descriptionForEncoding('latin1')) == 'ISO-8859-1'


def test_small_helpers(qapp):
    assert VyColorUtils.luma(QtGui.QColor('black')) == 0 and VyColorUtils.luma(QtGui.QColor('white')) == 1
    assert VyColorUtils.mix(QtGui.QColor('black'), QtGui.QColor('white'), 0) == QtGui.QColor('black')
    assert VyColorUtils.contrastRatio(QtGui.QColor('black'), QtGui.QColor('white')) == pytest.approx(21)
    assert all(isinstance(folder, str) for folder in VyDataPaths.dataFolders())
    VyAcceleratorManager.addStandardActionNames(['&Frobnicate'])
    assert VyAcceleratorManager.isStandardActionName('Frobnicate')
    assert VySeparator(QtCore.Qt.Vertical).orientation() == QtCore.Qt.Vertical
