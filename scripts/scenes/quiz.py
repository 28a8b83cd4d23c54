#!/usr/bin/env python3
"""Writes scenes/Level4b.scene.json, the picture quiz.

An animal waits on the board beside an empty plate with a question mark ("QMark"), and three
foods lie on the shelf below: the child drags the animal's own food onto the plate. The four
questions and their pictures are the table QUESTIONS (animal, its food, two other foods), written
into the manager's four sprite lists in the same order. The answers' row sits under "Answers",
scaled up so the foods are big enough for small fingers; the manager lays them out at local x
-1.78, 0 and 1.78. The question mark is a root object, so its local position is also where the
right answer lands. Run it from the repository root after changing the layout and commit its
output:

    python3 scripts/scenes/quiz.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checkup import body, box, button, drag, obj, particles, sr, write_scene  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "scenes", "Level4b.scene.json")

# (animal, its food, the two other foods shown beside it)
QUESTIONS = [
    ("quizMonkey", "quizBanana", "quizCarrot", "quizCheese"),
    ("quizRabbit", "quizCarrot", "quizBone", "quizBanana"),
    ("quizDog", "quizBone", "quizCheese", "quizCarrot"),
    ("quizMouse", "quizCheese", "quizBanana", "quizBone"),
]
MARK = (2.4, 1.6)
ANIMAL = (-2.6, 1.6)
BOARD = (0, 1.5)
ROW_Y, ROW_SCALE = -2.75, 1.3
ANSWER_ORDER = 20
CONFETTI = [[1, 0.85, 0.3, 1], [1, 0.55, 0.7, 1], [0.55, 0.8, 1, 1]]
SOUNDS = {"BoyMove": "QuizWalk", "wrongsound": "QuizWrong", "Sparksound": "QuizSparkle"}
MAIN_SOUNDS = {"dragSound": "dragSound", "CatSound": "CatSound"}


def local(world):
    """A world point as a position under the board."""
    return (round(world[0] - BOARD[0], 3), round(world[1] - BOARD[1], 3))


def answer(name, tag, x):
    return obj(name, (x, 0), [sr(QUESTIONS[0][{"choice1": 1, "choice2": 2, "choice3": 3}[name]], ANSWER_ORDER),
                              box(1.4, 1.4), body(), drag()], tag=tag, scale=[0.9, 0.9, 1.35])


def answers():
    return obj("Answers", (0, ROW_Y), children=[
        answer("choice1", "Player", -1.78), answer("choice2", "Tool", 0), answer("choice3", "Tool", 1.78)],
        scale=[ROW_SCALE, ROW_SCALE, 1])


def sounds():
    """The quiz's own registry and the main one, whose drag sound the answers play when pressed."""
    comp = {"type": "sound5"}
    comp.update({field: f"/Sounds/{field}" for field in SOUNDS})
    main = {"type": "SoundManager"}
    main.update({field: f"/Sounds/{field}" for field in MAIN_SOUNDS})
    clips = {**SOUNDS, **MAIN_SOUNDS}
    return obj("Sounds", comps=[{"type": "AudioSource", "clip": "", "loop": False, "playOnAwake": False}, comp, main],
               children=[obj(field, comps=[{"type": "AudioSource", "clip": clip, "loop": False,
                                            "playOnAwake": False}]) for field, clip in clips.items()])


def canvas():
    return obj("Canvas", comps=[{"type": "Canvas", "referenceResolution": [1280, 720]}], children=[
        button("HomeButton", 80, -60, 110, 90, "quizHomeButton", "Home", [0, 1]),
        button("MainButton", 205, -60, 110, 90, "quizMainButton", "Home2", [0, 1]),
        button("DoneButton", -110, 90, 150, 110, "quizDoneButton", "Donen", [1, 0]),
    ])


def manager():
    return obj("Manager", comps=[{
        "type": "Level4",
        "FullEffects": [f"/Effects/Confetti{k}" for k in range(len(CONFETTI))],
        "QObj": "/Board/Animal",
        "QImages": [q[0] for q in QUESTIONS],
        "CorrectAnswer": [q[1] for q in QUESTIONS],
        "Answer2": [q[2] for q in QUESTIONS],
        "Answer3": [q[3] for q in QUESTIONS],
        "choice1": "/Answers/choice1", "choice2": "/Answers/choice2", "choice3": "/Answers/choice3",
        "QMark": "/QMark"}])


def scene():
    return {
        "name": "Level4b",
        "camera": {"size": 5},
        "objects": [
            manager(),
            sounds(),
            obj("Background", comps=[sr("quizMeadow", -30)]),
            obj("Board", BOARD, [sr("quizBoard", -10)], [
                obj("Animal", local(ANIMAL), [sr(QUESTIONS[0][0], 0)]),
                obj("Plate", local((MARK[0], MARK[1] - 0.75)), [sr("quizPlate", -5)]),
            ]),
            obj("QMark", MARK, [sr("quizQMark", 5), box(1.6, 1.6)]),
            obj("Shelf", (0, round(ROW_Y - 1.1, 3)), [sr("quizShelf", 10)]),
            answers(),
            obj("Effects", children=[obj(f"Confetti{k}", (0, 4.5), [particles(c, size=0.3, speed=6, life=1.4,
                                                                              order=50)])
                                     for k, c in enumerate(CONFETTI)]),
            canvas(),
        ],
    }


if __name__ == "__main__":
    write_scene(scene(), OUT)
