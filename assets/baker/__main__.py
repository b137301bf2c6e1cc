"""Bakes the groups named on the command line, or all of them."""

import importlib
import sys

from .oven import BakeError, Oven

# In baking order: the rule pages show the baked cards.
GROUPS = ("cards", "portraits", "fonts", "interface", "pages", "sound")


def main(groups):
    if unknown := set(groups) - set(GROUPS):
        sys.exit(f"unknown group: {', '.join(sorted(unknown))} (there are: {', '.join(GROUPS)})")
    for group in GROUPS:
        if groups and group not in groups:
            continue
        try:
            with Oven(group) as oven:
                importlib.import_module(f".{group}", __package__).bake(oven)
        except BakeError as error:
            sys.exit(f"{group}: {error}")
        print(f"{group}: {len(oven.files)} files")


main(sys.argv[1:])
