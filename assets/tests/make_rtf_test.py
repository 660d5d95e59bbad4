#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the help documents' builder: its inline markup, the spaces it holds together, its checks.
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # no cache beside the sources
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "docs"))
import make_rtf  # noqa: E402


class InlineMarkup(unittest.TestCase):
    ACCEPTED = [
        ("subscript", "N_{0}", r"N{\sub 0}"),
        ("superscript", "e^{rt}", r"e{\super rt}"),
        ("both in one formula", "N_{i+1}·e^{-rt}", r"N{\sub i+1}\u183?e{\super -rt}"),
        ("inside italic", "*e^{rt}*", r"{\i e{\super rt}}"),
        ("bold inside a superscript", "10^{**308**}", r"10{\super {\b 308}}"),
        ("underline beside a subscript", "__x__N_{0}", r"{\ul x}N{\sub 0}"),
        ("a brace that closes nothing is text", "a}b", r"a\}b"),
        ("escaped caret and braces are text", r"x\^\{y\}", r"x^\{y\}"),
        ("a caret without a brace is text", "2^10", "2^10"),
        ("Cyrillic inside a subscript", "S_{ср}", r"S{\sub \u1089?\u1088?}"),
    ]
    REFUSED = [
        ("subscript inside a superscript", "e^{a_{b}}"),
        ("superscript inside a subscript", "N_{a^{b}}"),
        ("brace closing across italic", "^{*a}*"),
        ("unclosed superscript", "e^{rt"),
        ("unclosed subscript", "N_{0"),
        ("italic closed across bold", "**a*b**"),
    ]

    def test_accepted(self):
        for name, text, rtf in self.ACCEPTED:
            with self.subTest(name):
                self.assertEqual(make_rtf.render_inline(text, "test"), rtf)

    def test_refused(self):
        for name, text in self.REFUSED:
            with self.subTest(name), self.assertRaises(ValueError):
                make_rtf.render_inline(text, "test")


class SpacesHeldTogether(unittest.TestCase):
    NBSP = "\u00a0"
    CASES = [
        ("digit groups", "до 18 550 особей", "до 18" + NBSP + "550 особей"),
        ("a million", "999 900 точек", "999" + NBSP + "900 точек"),
        ("numbers that are not groups", "в 1944 году 29 оленей", "в 1944 году 29 оленей"),
        ("a group needs three digits", "10 и 20, 1 25", "10 и 20, 1 25"),
        ("operators", "r = 1,00", "r" + NBSP + "=" + NBSP + "1,00"),
    ]

    def test_running_text(self):
        for name, text, held in self.CASES:
            with self.subTest(name):
                self.assertEqual(make_rtf.keep_formulas_together(text, "para"), held)


class Documents(unittest.TestCase):
    def build(self, source: str) -> str:
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "doc.txt"
            path.write_text(source, encoding="utf-8")
            return make_rtf.build(path)

    def test_formula_line_is_typeset_and_valid(self):
        rtf = self.build("## Рост\n\n> N(t) = N_{0}·e^{rt}\n")
        self.assertIn(r"N(t)\u160?=\u160?N{\sub 0}\u183?e{\super rt}\par", rtf)
        self.assertEqual(make_rtf.validate(rtf, "doc.rtf"), [])

    def test_validate_reports_what_the_reader_cannot_take(self):
        rtf = self.build("Текст\n")
        self.assertEqual(make_rtf.validate(rtf, "doc.rtf"), [])
        broken = {
            "a group left open": rtf[: -len("}\n")] + "\n",
            "unsupported word": rtf.replace(r"\par", r"\page", 1),
            "not ASCII": rtf.replace("?", "\u00e9", 1),
            "text after the end": rtf + "x",
        }
        for name, text in broken.items():
            with self.subTest(name):
                self.assertNotEqual(make_rtf.validate(text, "doc.rtf"), [])


class EnglishFigures(unittest.TestCase):
    FIGURES = {
        "r": "0,79", "R2": "\u22121,74", "K": "543", "species": "P. caudatum",
        "limits": "Ни одно значение не на краю.", "limits@en": "None is at the limit.",
        "verdict": "ни один вид",
    }
    CASES = [
        ("hundredths get a decimal point", "r = {{r}}", "r = 0.79"),
        ("a negative R\u00b2 keeps its minus sign", "{{R2}}", "\u22121.74"),
        ("whole numbers stay", "K = {{K}}", "K = 543"),
        ("a scientific name is the same in English", "{{species}}", "P. caudatum"),
        ("a sentence takes its English line", "{{limits}}", "None is at the limit."),
    ]

    def test_english_forms(self):
        for name, text, filled in self.CASES:
            with self.subTest(name):
                self.assertEqual(make_rtf.fill_figures(text, self.FIGURES, "t", "en"), filled)

    def test_russian_documents_keep_the_figures_as_written(self):
        self.assertEqual(make_rtf.fill_figures("{{r}} {{limits}}", self.FIGURES, "t"),
                         "0,79 Ни одно значение не на краю.")

    def test_words_without_english_are_refused(self):
        with self.assertRaises(ValueError):
            make_rtf.fill_figures("{{verdict}}", self.FIGURES, "t", "en")

    def test_language_follows_the_name(self):
        self.assertEqual(make_rtf.document_language(Path("popgrowth-theory-en.txt")), "en")
        self.assertEqual(make_rtf.document_language(Path("popgrowth-theory.txt")), "ru")

    def test_cyrillic_left_in_an_english_document_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            good = Path(folder) / "doc-en.txt"
            good.write_text("% Комментарий\n# Growth\n\nThe rate r = 1.00.\n", encoding="utf-8")
            self.assertEqual(make_rtf.validate(make_rtf.build(good), "doc-en.rtf"), [])
            bad = Path(folder) / "doc-en.txt"
            bad.write_text("# Growth\n\nThe rate (скорость) r.\n", encoding="utf-8")
            with self.assertRaises(ValueError):
                make_rtf.build(bad)

    def test_structure_compared_with_the_russian_source(self):
        with tempfile.TemporaryDirectory() as folder:
            russian = Path(folder) / "doc.txt"
            english = Path(folder) / "doc-en.txt"
            russian.write_text("# Рост\n\nТекст.\n\n- один\n- два\n", encoding="utf-8")
            english.write_text("# Growth\n\nText.\n\n- one\n- two\n", encoding="utf-8")
            self.assertIsNone(make_rtf.structure_differences(english))
            russian.write_text("# Рост\n\nТекст.\n\n- один\n- два\n- три\n", encoding="utf-8")
            self.assertIn("block 3", make_rtf.structure_differences(english))
            russian.write_text("# Рост\n\nТекст.\n\n- один\n- два\n\n## Новое\n", encoding="utf-8")
            self.assertIn("block 4", make_rtf.structure_differences(english))
            self.assertIsNone(make_rtf.structure_differences(russian))

if __name__ == "__main__":
    unittest.main()
