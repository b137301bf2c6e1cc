"""Turns the drawings, captions and scores in assets/ into the files that the game embeds."""
