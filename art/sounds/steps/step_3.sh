# Armoured footstep, variant 3.
THUD=280 CLINK=1990 LAG=0.015
source sounds/steps/step.bash
