"""scripts/layers on a copy of src/ into which an include has been planted."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
RULES_FILE = "src/ENGINE/SERVER/RULES/Score.cpp"


class PlantedInclude(unittest.TestCase):
    def check(self, path, include):
        """Puts the include line after the first line of `path` in a copy of src/, and runs the script on the copy."""
        with tempfile.TemporaryDirectory() as copy:
            shutil.copytree(ROOT / "src", Path(copy) / "src")
            planted = Path(copy) / path
            planted.parent.mkdir(parents=True, exist_ok=True)
            lines = planted.read_text().splitlines(keepends=True) if planted.exists() else ["#pragma once\n"]
            lines.insert(1, include + "\n")
            planted.write_text("".join(lines))
            return subprocess.run([sys.executable, ROOT / "scripts/layers", copy], capture_output=True, text=True)

    def test_an_include_past_the_layer_is_named_with_its_file_and_line_in_every_form(self):
        for include, written in [
            ('#include "ENGINE/SERVER/LOCAL/CGameServerModelLocal.h"', '"ENGINE/SERVER/LOCAL/CGameServerModelLocal.h"'),
            ("#include <ENGINE/SERVER/LOCAL/CGameServerModelLocal.h>", "<ENGINE/SERVER/LOCAL/CGameServerModelLocal.h>"),
            ('#include "../LOCAL/CGameServerModelLocal.h"', '"../LOCAL/CGameServerModelLocal.h"'),
            ('  #  include"../../SERVER/LOCAL/./CGameServerModelLocal.h"', '"../../SERVER/LOCAL/./CGameServerModelLocal.h"'),
        ]:
            with self.subTest(include):
                run = self.check(RULES_FILE, include)
                self.assertEqual(run.returncode, 1)
                self.assertIn(f"{RULES_FILE}:2: includes {written} of vesk_local, which vesk_rules", run.stderr)

    def test_a_layer_may_include_what_lies_below_the_layers_it_uses(self):
        # The rules use the model, which uses the protocol, which uses the string table. A quoted name is found beside
        # the including file first; a name in brackets that src/ does not hold is an outside library's.
        for include in ['#include "LIB/LANG.h"', "#include <LIB/LANG.h>", '#include "../../MODEL/CGameModel.h"',
                        '#include "Refusal.h"', "#include <QString>", "#include <Refusal.h>"]:
            with self.subTest(include):
                run = self.check(RULES_FILE, include)
                self.assertEqual(run.returncode, 0, run.stderr)

    def test_a_file_that_no_library_claims_is_named(self):
        # Two libraries are declared beside it and neither lists a file of its name.
        run = self.check("src/ENGINE/SERVER/CUnlisted.h", '#include "ENGINE/SERVER/CRequest.h"')
        self.assertEqual(run.returncode, 1)
        self.assertIn("src/ENGINE/SERVER/CUnlisted.h: no library of src/ claims it", run.stderr)


if __name__ == "__main__":
    unittest.main()
