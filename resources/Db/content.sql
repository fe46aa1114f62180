-- The notebook that ships with Glossaroo Rado: topics and words for learners
-- of English at intermediate level. Load it after schema.sql:
--   sqlite3 notebook.glw < schema.sql; sqlite3 notebook.glw < content.sql
-- Word numbers are given explicitly so that picture file names stay stable;
-- a picture is named after its word and number (apple1.bmp) and lives in img/.
-- scripts/make-word-pictures draws the pictures named here.

BEGIN;

INSERT INTO Topics (topicName) VALUES ('Food');
INSERT INTO Topics (topicName) VALUES ('Travel');
INSERT INTO Topics (topicName) VALUES ('Home');
INSERT INTO Topics (topicName) VALUES ('Work');
INSERT INTO Topics (topicName) VALUES ('Weather');
INSERT INTO Topics (topicName) VALUES ('Feelings');
INSERT INTO Topics (topicName) VALUES ('Nature');
INSERT INTO Topics (topicName) VALUES ('Health');
INSERT INTO Topics (topicName) VALUES ('Children''s Games');

-- Food
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (1, 'Food', 'apple', NULL, 'NOUN',
   'A round fruit with red, green or yellow skin and white flesh inside.',
   'She eats an apple every morning before school.',
   NULL, 1, 'apple1.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (2, 'Food', 'bread', NULL, 'NOUN',
   'A common food made from flour, water and yeast, and baked in an oven.',
   'Could you buy a loaf of bread on your way home?',
   NULL, 0, NULL, 'Uncountable: say ''some bread'' or ''a loaf of bread'', not ''a bread''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (3, 'Food', 'carrot', NULL, 'NOUN',
   'A long orange vegetable that grows under the ground.',
   'Rabbits love to eat a fresh carrot.',
   NULL, 0, 'carrot3.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (4, 'Food', 'tea', NULL, 'NOUN',
   'A hot drink made by pouring boiling water onto dried leaves.',
   'Would you like a cup of tea with milk?',
   'I always drink tea with lemon when it''s cold outside.', 1, 'tea4.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (5, 'Food', 'cook', NULL, 'VERB',
   'To prepare food by heating it, for example by boiling, baking or frying.',
   'My father likes to cook dinner on Sundays.',
   'I cook pasta for my friends every Friday evening.', 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (6, 'Food', 'cook', NULL, 'NOUN',
   'A person who prepares and cooks food, at home or as a job.',
   'The cook in this restaurant makes wonderful soup.',
   NULL, 0, NULL, 'The person is a cook; the machine you cook on is a cooker.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (7, 'Food', 'knife', 'nife', 'NOUN',
   'A tool with a sharp blade, used for cutting food.',
   'Please cut the cake with a clean knife.',
   NULL, 0, NULL, 'The k is silent. Plural: knives.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (8, 'Food', 'biscuit', 'bis-kit', 'NOUN',
   'A small, flat, dry cake, usually sweet.',
   'He dipped a biscuit into his tea.',
   NULL, 0, NULL, 'In American English this is usually called a cookie.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (9, 'Food', 'salmon', 'sam-un', 'NOUN',
   'A large fish with pink flesh that people often eat.',
   'We had grilled salmon with potatoes for lunch.',
   NULL, 0, NULL, 'The l is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (10, 'Food', 'vegetable', 'vej-tuh-bul', 'NOUN',
   'A plant, or part of a plant, that is eaten as food, such as a potato or a bean.',
   'Broccoli is my favourite vegetable.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (11, 'Food', 'lamb', 'lam', 'NOUN',
   'Meat from a young sheep.',
   'We had roast lamb with mint sauce for Sunday lunch.',
   NULL, 0, NULL, 'The b is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (12, 'Food', 'ice cream', NULL, 'NOUN',
   'A sweet frozen food made from milk or cream and sugar.',
   'The children ate ice cream on the beach.',
   NULL, 1, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (13, 'Food', 'delicious', NULL, 'ADJECTIVE',
   'Having a very pleasant taste or smell.',
   'Your chocolate cake is delicious!',
   'The soup at the little cafe near my school is delicious.', 1, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (14, 'Food', 'hungry', NULL, 'ADJECTIVE',
   'Wanting or needing food.',
   'I''m hungry because I didn''t have breakfast.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (15, 'Food', 'recipe', 'ress-ih-pee', 'NOUN',
   'A set of instructions that tells you how to cook a dish.',
   'My grandmother gave me her recipe for apple pie.',
   NULL, 0, NULL, 'It has three syllables: RES-i-pee.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (16, 'Food', 'boil', NULL, 'VERB',
   'To heat a liquid until it bubbles; to cook food in very hot water.',
   'Boil the eggs for eight minutes.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (17, 'Food', 'menu', NULL, 'NOUN',
   'A list of the dishes you can order in a restaurant.',
   'The waiter brought us the menu and a jug of water.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (18, 'Food', 'picnic', NULL, 'NOUN',
   'A meal that you take with you and eat outside.',
   'Let''s have a picnic in the park on Saturday.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (19, 'Food', 'sugar-free', NULL, 'ADJECTIVE',
   'Containing no sugar.',
   'My dentist told me to chew sugar-free gum.',
   NULL, 0, NULL, NULL);
-- Travel
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (20, 'Travel', 'suitcase', NULL, 'NOUN',
   'A large case with a handle, used for carrying clothes when you travel.',
   'She packed her suitcase the night before the trip.',
   NULL, 0, 'suitcase20.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (21, 'Travel', 'car', NULL, 'NOUN',
   'A road vehicle with an engine and four wheels that carries a small number of people.',
   'We went to the seaside by car.',
   NULL, 1, 'car21.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (22, 'Travel', 'passport', NULL, 'NOUN',
   'An official document that shows who you are and lets you travel to other countries.',
   'Don''t forget your passport when you go to the airport!',
   NULL, 1, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (23, 'Travel', 'boarding pass', NULL, 'NOUN',
   'A card that you must show before you get on a plane.',
   'Please have your boarding pass ready at the gate.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (24, 'Travel', 'queue', 'cue', 'NOUN',
   'A line of people waiting for something.',
   'There was a long queue at the ticket office.',
   NULL, 0, NULL, 'Americans usually say ''line''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (25, 'Travel', 'queue', 'cue', 'VERB',
   'To wait in a line of people.',
   'We had to queue for an hour to get into the museum.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (26, 'Travel', 'receipt', 'ree-seet', 'NOUN',
   'A piece of paper that shows you have paid for something.',
   'Keep the receipt in case you want to return the shoes.',
   NULL, 0, NULL, 'The p is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (27, 'Travel', 'island', 'eye-land', 'NOUN',
   'A piece of land with water all around it.',
   'We took a boat to a small island with a lighthouse.',
   NULL, 0, NULL, 'The s is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (28, 'Travel', 'yacht', 'yot', 'NOUN',
   'A boat with sails or an engine, used for pleasure or racing.',
   'They sailed around the bay on a white yacht.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (29, 'Travel', 'foreign', 'for-in', 'ADJECTIVE',
   'Belonging to or coming from another country.',
   'Learning a foreign language takes time and practice.',
   NULL, 0, NULL, 'The g is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (30, 'Travel', 'luggage', NULL, 'NOUN',
   'The bags and cases you carry when you travel.',
   'How much luggage are you taking on holiday?',
   NULL, 0, NULL, 'Uncountable: say ''a piece of luggage'', not ''a luggage''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (31, 'Travel', 'abroad', NULL, 'OTHER',
   'In or to another country.',
   'She wants to study abroad next year.',
   NULL, 0, NULL, 'Say ''go abroad'', not ''go to abroad''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (32, 'Travel', 'delay', NULL, 'NOUN',
   'A period of time when you have to wait because something is late.',
   'There was a two-hour delay because of the snow.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (33, 'Travel', 'book', NULL, 'VERB',
   'To arrange to have a seat, room or ticket at a particular time in the future.',
   'We need to book a hotel room for Friday night.',
   'I want to book a table for four people at eight o''clock.', 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (34, 'Travel', 'journey', NULL, 'NOUN',
   'An act of travelling from one place to another, usually a long way.',
   'The journey from London to Edinburgh takes about four and a half hours.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (35, 'Travel', 'map', NULL, 'NOUN',
   'A drawing of an area that shows roads, towns, rivers and so on.',
   'Can you show me where we are on the map?',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (36, 'Travel', 'souvenir', 'soo-ven-eer', 'NOUN',
   'Something you buy or keep to remember a place or a holiday.',
   'I bought a small souvenir for my sister in Rome.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (37, 'Travel', 'check in', NULL, 'VERB',
   'To go to the desk at a hotel or airport and say that you have arrived.',
   'We can check in at the hotel after two o''clock.',
   NULL, 0, NULL, 'The noun is written as one word or with a hyphen: the check-in desk.');
-- Home
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (38, 'Home', 'house', NULL, 'NOUN',
   'A building where people live, usually one family.',
   'They live in a small house near the river.',
   NULL, 1, 'house38.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (39, 'Home', 'key', NULL, 'NOUN',
   'A small piece of metal that you use to open or lock a door.',
   'I can''t find the key to the front door.',
   NULL, 0, 'key39.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (40, 'Home', 'chair', NULL, 'NOUN',
   'A seat for one person, with a back and usually four legs.',
   'Please take a chair and sit down.',
   NULL, 0, 'chair40.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (41, 'Home', 'lamp', NULL, 'NOUN',
   'A device that gives light, often standing on a table or on the floor.',
   'Switch on the lamp, it''s getting dark.',
   NULL, 0, 'lamp41.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (42, 'Home', 'cupboard', 'kub-erd', 'NOUN',
   'A piece of furniture with doors and shelves, where you keep cups, food or clothes.',
   'The plates are in the cupboard next to the sink.',
   NULL, 0, NULL, 'The p is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (43, 'Home', 'comfortable', 'kumf-tuh-bul', 'ADJECTIVE',
   'Pleasant to sit in, wear or be in; not causing pain.',
   'This old sofa is very comfortable.',
   'My new shoes are comfortable, so I can walk all day.', 1, NULL, 'Usually said with three syllables, not four.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (44, 'Home', 'neighbour', 'nay-bur', 'NOUN',
   'A person who lives next to you or near you.',
   'Our neighbour waters our plants when we are away.',
   NULL, 0, NULL, 'American spelling: neighbor.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (45, 'Home', 'tidy', NULL, 'ADJECTIVE',
   'Neat, with everything in its place.',
   'Her bedroom is always tidy.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (46, 'Home', 'rent', NULL, 'NOUN',
   'The money you pay regularly to live in a house or flat that belongs to someone else.',
   'The rent for this flat is quite high.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (47, 'Home', 'rent', NULL, 'VERB',
   'To pay money to live in or use something that belongs to someone else.',
   'We rent a small flat in the city centre.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (48, 'Home', 'kitchen', NULL, 'NOUN',
   'The room where food is prepared and cooked.',
   'We usually eat breakfast in the kitchen.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (49, 'Home', 'doorbell', NULL, 'NOUN',
   'A bell outside a door that visitors ring to show they have arrived.',
   'The doorbell rang while I was in the shower.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (50, 'Home', 'laundry', NULL, 'NOUN',
   'Clothes and sheets that need to be washed, or have just been washed.',
   'I do the laundry every Saturday morning.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (51, 'Home', 'upstairs', NULL, 'OTHER',
   'On or to a higher floor of a building.',
   'The bathroom is upstairs, on the left.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (52, 'Home', 'mortgage', 'mor-gij', 'NOUN',
   'Money borrowed from a bank to buy a house, which you pay back over many years.',
   'They will pay off their mortgage in ten years.',
   NULL, 0, NULL, 'The t is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (53, 'Home', 'move', NULL, 'VERB',
   'To go to live in a different place.',
   'We are going to move to a bigger flat next spring.',
   NULL, 0, NULL, 'You can also say ''move house''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (54, 'Home', 'sofa', NULL, 'NOUN',
   'A long soft seat with a back and arms, for two or more people.',
   'The cat is sleeping on the sofa again.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (55, 'Home', 'garden', NULL, 'NOUN',
   'A piece of land next to a house where people grow flowers, fruit or vegetables.',
   'My mother grows tomatoes in the garden.',
   NULL, 0, NULL, 'Americans usually call the grass area around a house a ''yard''.');
-- Work
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (56, 'Work', 'computer', NULL, 'NOUN',
   'An electronic machine that stores information and runs programs.',
   'I spend most of my day working at a computer.',
   NULL, 0, 'computer56.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (57, 'Work', 'colonel', 'kernel', 'NOUN',
   'An officer of high rank in the army.',
   'Her grandfather was a colonel in the army.',
   NULL, 0, NULL, 'It sounds exactly like ''kernel''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (58, 'Work', 'plumber', 'plum-er', 'NOUN',
   'A person whose job is to fit and repair water pipes, baths and toilets.',
   'We called a plumber because the kitchen sink was leaking.',
   NULL, 0, NULL, 'The b is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (59, 'Work', 'salary', NULL, 'NOUN',
   'The fixed amount of money you are paid for your job, usually every month.',
   'She gets a higher salary at her new job.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (60, 'Work', 'meeting', NULL, 'NOUN',
   'An occasion when people come together to discuss something.',
   'I have a meeting with my manager at ten.',
   NULL, 1, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (61, 'Work', 'deadline', NULL, 'NOUN',
   'The time or date by which you must finish something.',
   'The deadline for the report is Friday.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (62, 'Work', 'colleague', 'kol-eeg', 'NOUN',
   'A person you work with.',
   'I often have lunch with a colleague from my office.',
   'My colleague helped me with my first presentation.', 1, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (63, 'Work', 'hire', NULL, 'VERB',
   'To give someone a job.',
   'The company wants to hire three new drivers.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (64, 'Work', 'resign', 'ree-zine', 'VERB',
   'To leave your job because you decide to.',
   'He decided to resign and start his own business.',
   NULL, 0, NULL, 'The g is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (65, 'Work', 'part-time', NULL, 'ADJECTIVE',
   'Working or studying for only part of the day or week.',
   'She has a part-time job in a bookshop.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (66, 'Work', 'busy', 'biz-ee', 'ADJECTIVE',
   'Having a lot of things to do.',
   'I''m too busy to go out tonight.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (67, 'Work', 'debt', 'det', 'NOUN',
   'Money that you owe to someone.',
   'It took him five years to pay off his debt.',
   NULL, 0, NULL, 'The b is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (68, 'Work', 'office', NULL, 'NOUN',
   'A room or building where people work at desks.',
   'Our office is on the third floor.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (69, 'Work', 'interview', NULL, 'NOUN',
   'A formal meeting where someone asks you questions to see if you are right for a job.',
   'I have a job interview tomorrow morning.',
   'I was nervous before my interview, but it went well.', 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (70, 'Work', 'retire', NULL, 'VERB',
   'To stop working, usually because you have reached a certain age.',
   'My father wants to retire when he is sixty-five.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (71, 'Work', 'overtime', NULL, 'NOUN',
   'Time that you work after your usual working hours.',
   'He worked overtime every day last week.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (72, 'Work', 'self-employed', NULL, 'ADJECTIVE',
   'Working for yourself, not for an employer.',
   'My uncle is a self-employed electrician.',
   NULL, 0, NULL, NULL);
-- Weather
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (73, 'Weather', 'sun', NULL, 'NOUN',
   'The star in the sky that gives the Earth light and heat.',
   'The sun is shining and the sky is blue.',
   NULL, 1, 'sun73.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (74, 'Weather', 'rain', NULL, 'NOUN',
   'Water that falls from clouds in small drops.',
   'The rain kept us indoors all afternoon.',
   NULL, 1, 'rain74.bmp', 'Uncountable: ''a lot of rain'', not ''a lot of rains''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (75, 'Weather', 'rain', NULL, 'VERB',
   'When it rains, water falls from the clouds.',
   'Take a coat, it''s going to rain later.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (76, 'Weather', 'umbrella', NULL, 'NOUN',
   'A folding frame covered with cloth that you hold over your head to keep dry in the rain.',
   'Don''t forget your umbrella; it looks cloudy.',
   NULL, 0, 'umbrella76.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (77, 'Weather', 'rainbow', NULL, 'NOUN',
   'A curve of different colours that sometimes appears in the sky when the sun shines through rain.',
   'After the storm we saw a beautiful rainbow.',
   NULL, 0, 'rainbow77.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (78, 'Weather', 'snowman', NULL, 'NOUN',
   'A figure of a person that children make out of snow.',
   'The kids built a snowman in the garden.',
   NULL, 0, 'snowman78.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (79, 'Weather', 'cloudy', NULL, 'ADJECTIVE',
   'With a lot of clouds in the sky.',
   'It was cloudy all day, but it didn''t rain.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (80, 'Weather', 'freezing', NULL, 'ADJECTIVE',
   'Very cold.',
   'It''s freezing outside, so wear a hat and gloves.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (81, 'Weather', 'weather', NULL, 'NOUN',
   'The conditions in the air, for example whether it is hot, cold, sunny or wet.',
   'What''s the weather like today?',
   NULL, 0, NULL, 'Don''t confuse it with ''whether'' (if), which sounds the same.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (82, 'Weather', 'thunder', NULL, 'NOUN',
   'The loud noise that you hear after lightning during a storm.',
   'The thunder was so loud that it woke the baby.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (83, 'Weather', 'lightning', NULL, 'NOUN',
   'The bright flash of light in the sky during a storm.',
   'The old tree was hit by lightning.',
   NULL, 0, NULL, 'Not the same as ''lightening'', which means making something lighter.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (84, 'Weather', 'forecast', NULL, 'NOUN',
   'A statement about what the weather will probably be like.',
   'The forecast says it will be sunny tomorrow.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (85, 'Weather', 'breeze', NULL, 'NOUN',
   'A light, gentle wind.',
   'A cool breeze was coming from the sea.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (86, 'Weather', 'humid', 'hyoo-mid', 'ADJECTIVE',
   'Warm and wet in the air, so you feel hot and sticky.',
   'Summers in this city are hot and humid.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (87, 'Weather', 'drought', 'drowt', 'NOUN',
   'A long time with little or no rain.',
   'The farmers lost their crops because of the drought.',
   NULL, 0, NULL, 'It rhymes with ''out''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (88, 'Weather', 'fog', NULL, 'NOUN',
   'Thick cloud close to the ground that makes it hard to see.',
   'The plane couldn''t land because of the fog.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (89, 'Weather', 'heatwave', NULL, 'NOUN',
   'A period of unusually hot weather.',
   'During the heatwave, people slept with their windows open.',
   NULL, 0, NULL, NULL);
-- Feelings
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (90, 'Feelings', 'happy', NULL, 'ADJECTIVE',
   'Feeling or showing pleasure.',
   'She was happy to see her old friends again.',
   'I am happy when my family comes to visit me.', 1, 'happy90.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (91, 'Feelings', 'sad', NULL, 'ADJECTIVE',
   'Unhappy, or making you feel unhappy.',
   'He felt sad when his holiday ended.',
   NULL, 0, 'sad91.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (92, 'Feelings', 'angry', NULL, 'ADJECTIVE',
   'Having a strong feeling that something is wrong or unfair.',
   'My brother was angry because I broke his phone.',
   NULL, 0, NULL, 'You are angry with a person, but angry about a thing.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (93, 'Feelings', 'anxious', 'ank-shus', 'ADJECTIVE',
   'Worried and nervous about something that might happen.',
   'She was anxious about her exam results.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (94, 'Feelings', 'calm', 'kahm', 'ADJECTIVE',
   'Relaxed and not worried, angry or excited.',
   'Try to stay calm and breathe slowly.',
   NULL, 0, NULL, 'The l is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (95, 'Feelings', 'proud', NULL, 'ADJECTIVE',
   'Pleased about something that you or someone close to you has done.',
   'I''m so proud of you for passing your driving test.',
   NULL, 0, NULL, 'Use ''proud of'': proud of my daughter.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (96, 'Feelings', 'embarrassed', NULL, 'ADJECTIVE',
   'Feeling shy or uncomfortable because of something silly you did.',
   'I was embarrassed when I called my teacher ''Mum''.',
   NULL, 0, NULL, 'Spelled with a double r and a double s.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (97, 'Feelings', 'bored', NULL, 'ADJECTIVE',
   'Tired and not interested because there is nothing to do.',
   'The children were bored on the long train journey.',
   NULL, 0, NULL, '''Bored'' is how you feel; ''boring'' describes the thing that makes you feel that way.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (98, 'Feelings', 'jealous', 'jel-us', 'ADJECTIVE',
   'Unhappy because someone has something that you want.',
   'He was jealous of his sister''s new bike.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (99, 'Feelings', 'surprised', NULL, 'ADJECTIVE',
   'Feeling that something unexpected has happened.',
   'We were surprised to see snow in April.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (100, 'Feelings', 'lonely', NULL, 'ADJECTIVE',
   'Unhappy because you are alone or have nobody to talk to.',
   'She felt lonely when she first moved to the city.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (101, 'Feelings', 'grateful', NULL, 'ADJECTIVE',
   'Wanting to thank someone for something they have done.',
   'I''m really grateful for your help.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (102, 'Feelings', 'worry', NULL, 'VERB',
   'To keep thinking about problems or bad things that might happen.',
   'Don''t worry, everything will be fine.',
   'I worry about my English test, but I study every day.', 1, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (103, 'Feelings', 'cheer up', NULL, 'VERB',
   'To become happier, or to make someone feel happier.',
   'Come on, cheer up! It''s not the end of the world.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (104, 'Feelings', 'scared', NULL, 'ADJECTIVE',
   'Afraid or frightened.',
   'My little sister is scared of the dark.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (105, 'Feelings', 'mood', NULL, 'NOUN',
   'The way you feel at a particular time.',
   'Dad is in a very good mood today.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (106, 'Feelings', 'tired', NULL, 'ADJECTIVE',
   'Feeling that you need to rest or sleep.',
   'After the long walk we were all tired.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (107, 'Feelings', 'weird', 'weerd', 'ADJECTIVE',
   'Very strange or unusual.',
   'I had a weird feeling that someone was watching me.',
   NULL, 0, NULL, 'Spelled ''ei'', not ''ie''.');
-- Nature
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (108, 'Nature', 'tree', NULL, 'NOUN',
   'A tall plant with a wooden trunk, branches and leaves.',
   'We sat in the shade of a big tree.',
   NULL, 1, 'tree108.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (109, 'Nature', 'fish', NULL, 'NOUN',
   'An animal that lives in water and uses fins and a tail to swim.',
   'We saw a bright orange fish in the pond.',
   NULL, 0, 'fish109.bmp', 'The plural is usually also ''fish''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (110, 'Nature', 'flower', NULL, 'NOUN',
   'The coloured part of a plant, which often has a nice smell.',
   'He picked a flower for his mother.',
   NULL, 0, 'flower110.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (111, 'Nature', 'mountain', NULL, 'NOUN',
   'A very high hill.',
   'It took them six hours to climb the mountain.',
   NULL, 0, 'mountain111.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (112, 'Nature', 'butterfly', NULL, 'NOUN',
   'A flying insect with large, brightly coloured wings.',
   'A butterfly landed on my hand.',
   NULL, 0, 'butterfly112.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (113, 'Nature', 'island', 'eye-land', 'NOUN',
   'A piece of land completely surrounded by water.',
   'The island is home to many rare birds.',
   NULL, 0, NULL, 'The s is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (114, 'Nature', 'climb', 'clime', 'VERB',
   'To go up something, using your hands and feet.',
   'The cat likes to climb trees.',
   NULL, 0, NULL, 'The b is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (115, 'Nature', 'leaf', NULL, 'NOUN',
   'One of the flat green parts that grow on a tree or plant.',
   'A yellow leaf fell onto the path.',
   NULL, 0, NULL, 'Plural: leaves.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (116, 'Nature', 'river', NULL, 'NOUN',
   'A natural flow of water that runs into the sea or a lake.',
   'The river runs through the middle of the town.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (117, 'Nature', 'forest', NULL, 'NOUN',
   'A large area of land covered with trees.',
   'We went for a walk in the forest.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (118, 'Nature', 'wildlife', NULL, 'NOUN',
   'Animals, birds and plants that live in natural conditions.',
   'The park is full of wildlife, from deer to owls.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (119, 'Nature', 'wild', NULL, 'ADJECTIVE',
   'Living or growing in nature, not kept or grown by people.',
   'We picked wild strawberries by the road.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (120, 'Nature', 'lake', NULL, 'NOUN',
   'A large area of water with land all around it.',
   'We swam in the lake every morning.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (121, 'Nature', 'desert', 'dez-ert', 'NOUN',
   'A large dry area with very little rain and few plants.',
   'Camels can walk across the desert for days.',
   NULL, 0, NULL, 'Don''t confuse it with ''dessert'', the sweet dish after a meal.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (122, 'Nature', 'grow', NULL, 'VERB',
   'To become bigger; for a plant, to develop from a seed.',
   'Tomatoes grow well in warm, sunny places.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (123, 'Nature', 'sunset', NULL, 'NOUN',
   'The time in the evening when the sun goes down.',
   'We watched the sunset from the beach.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (124, 'Nature', 'moon', NULL, 'NOUN',
   'The round object that moves around the Earth and shines in the sky at night.',
   'The moon was full and bright last night.',
   NULL, 0, NULL, NULL);
-- Health
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (125, 'Health', 'heart', NULL, 'NOUN',
   'The organ in your chest that pumps blood around your body.',
   'Regular exercise is good for your heart.',
   NULL, 0, 'heart125.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (126, 'Health', 'cough', 'koff', 'NOUN',
   'The act or sound of pushing air out of your throat noisily.',
   'He has had a bad cough for a week.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (127, 'Health', 'stomach', 'stum-uck', 'NOUN',
   'The organ inside your body where food goes after you swallow it.',
   'I have a pain in my stomach.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (128, 'Health', 'knee', 'nee', 'NOUN',
   'The joint in the middle of your leg where it bends.',
   'She hurt her knee playing football.',
   NULL, 0, NULL, 'The k is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (129, 'Health', 'thumb', 'thum', 'NOUN',
   'The short, thick finger on the side of your hand.',
   'The baby sucks his thumb when he is tired.',
   NULL, 0, NULL, 'The b is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (130, 'Health', 'muscle', 'mussel', 'NOUN',
   'Body tissue that helps you move; it gets stronger with exercise.',
   'I pulled a muscle in my back.',
   NULL, 0, NULL, 'The c is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (131, 'Health', 'medicine', NULL, 'NOUN',
   'Something you take, such as pills or a liquid, to treat an illness.',
   'Take this medicine three times a day after meals.',
   NULL, 1, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (132, 'Health', 'sore throat', NULL, 'NOUN',
   'A pain in your throat that makes it hurt to swallow.',
   'I''ve got a sore throat, so I can''t sing today.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (133, 'Health', 'headache', 'hed-ake', 'NOUN',
   'A pain in your head.',
   'Loud music gives me a headache.',
   'I had a headache, so I went to bed early.', 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (134, 'Health', 'healthy', NULL, 'ADJECTIVE',
   'Physically strong and well; good for your body.',
   'Fruit and vegetables are part of a healthy diet.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (135, 'Health', 'appointment', NULL, 'NOUN',
   'An arranged time to see someone, such as a doctor or a dentist.',
   'I have an appointment with the dentist at three.',
   NULL, 0, NULL, 'You ''make'' or ''have'' an appointment.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (136, 'Health', 'ill', NULL, 'ADJECTIVE',
   'Not well; sick.',
   'She stayed at home because she was ill.',
   NULL, 0, NULL, 'British English often says ''ill''; American English usually says ''sick''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (137, 'Health', 'recover', NULL, 'VERB',
   'To become well again after an illness or injury.',
   'It took him two weeks to recover from the flu.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (138, 'Health', 'sneeze', NULL, 'VERB',
   'To suddenly push air out through your nose and mouth with a loud noise.',
   'Pollen makes me sneeze in spring.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (139, 'Health', 'exercise', NULL, 'NOUN',
   'Physical activity that you do to keep healthy.',
   'Walking is good exercise for people of all ages.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (140, 'Health', 'injury', NULL, 'NOUN',
   'Damage to the body, for example in an accident.',
   'The footballer missed the game because of a knee injury.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (141, 'Health', 'breathe', 'breeth', 'VERB',
   'To take air into your body and let it out again.',
   'Breathe in slowly through your nose.',
   NULL, 0, NULL, '''Breathe'' (the verb) rhymes with ''seethe''; ''breath'' (the noun) rhymes with ''death''.');
-- Children's Games
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (142, 'Children''s Games', 'ball', NULL, 'NOUN',
   'A round object that you throw, kick or hit in games.',
   'Throw the ball to me!',
   NULL, 1, 'ball142.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (143, 'Children''s Games', 'kite', NULL, 'NOUN',
   'A light frame covered with paper or cloth that flies in the wind on a long string.',
   'We flew a kite on the beach.',
   NULL, 0, 'kite143.bmp', NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (144, 'Children''s Games', 'dice', NULL, 'NOUN',
   'Small cubes with one to six spots on their sides, used in games.',
   'Roll the dice and move your counter.',
   NULL, 0, 'dice144.bmp', 'Strictly, one is a ''die'' and two or more are ''dice'', but most people say ''dice'' for one too.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (145, 'Children''s Games', 'hide-and-seek', NULL, 'NOUN',
   'A game in which one child counts while the others hide, and then tries to find them.',
   'The children played hide-and-seek in the garden.',
   'When I was little, I always hid under my bed in hide-and-seek.', 1, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (146, 'Children''s Games', 'hopscotch', NULL, 'NOUN',
   'A game in which children throw a stone and jump into squares drawn on the ground.',
   'We drew a hopscotch grid on the path.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (147, 'Children''s Games', 'tag', NULL, 'NOUN',
   'A game in which one child chases the others and tries to touch one of them.',
   'The kids were playing tag in the playground.',
   NULL, 0, NULL, 'In Britain it is also called ''tig'' or ''it''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (148, 'Children''s Games', 'chalk', 'chawk', 'NOUN',
   'A soft white or coloured stick used for drawing on boards or on the ground.',
   'She drew a sun on the pavement with yellow chalk.',
   NULL, 0, NULL, 'The l is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (149, 'Children''s Games', 'whistle', 'wiss-ul', 'NOUN',
   'A small instrument that makes a high sound when you blow through it.',
   'The teacher blew her whistle to start the race.',
   NULL, 0, NULL, 'The t is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (150, 'Children''s Games', 'guess', 'gess', 'VERB',
   'To give an answer when you are not sure it is right.',
   'Guess how many sweets are in the jar!',
   NULL, 0, NULL, 'The u is silent.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (151, 'Children''s Games', 'swing', NULL, 'NOUN',
   'A seat hanging from ropes or chains that you move backwards and forwards on.',
   'My little brother loves going on the swing.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (152, 'Children''s Games', 'seesaw', NULL, 'NOUN',
   'A long board balanced in the middle, with a child sitting on each end going up and down.',
   'Two children were playing on the seesaw.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (153, 'Children''s Games', 'puzzle', NULL, 'NOUN',
   'A game or toy in which you put pieces together or solve a problem.',
   'We finished a 500-piece puzzle on a rainy afternoon.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (154, 'Children''s Games', 'skipping rope', NULL, 'NOUN',
   'A rope that you swing over your head and jump over, as a game or as exercise.',
   'She can jump over the skipping rope a hundred times without stopping.',
   NULL, 0, NULL, 'Americans usually say ''jump rope''.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (155, 'Children''s Games', 'turn', NULL, 'NOUN',
   'The time when it is someone''s chance to play in a game.',
   'It''s your turn to roll the dice.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (156, 'Children''s Games', 'cheat', NULL, 'VERB',
   'To break the rules of a game to try to win.',
   'It''s not fair to cheat at cards.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (157, 'Children''s Games', 'win', NULL, 'VERB',
   'To be the best or first in a game, race or competition.',
   'Our team wants to win the cup this year.',
   NULL, 0, NULL, 'Past tense: won.');
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (158, 'Children''s Games', 'marbles', NULL, 'NOUN',
   'A game played with small glass balls that you roll along the ground.',
   'Grandpa taught us how to play marbles.',
   NULL, 0, NULL, NULL);
INSERT INTO Words (wordnumber, topic, name, speak, WordType, meaning, example, userExample, hotlist, pict, wordnote) VALUES
  (159, 'Children''s Games', 'board game', NULL, 'NOUN',
   'A game such as chess, played by moving pieces on a board.',
   'On Sundays we play a board game after lunch.',
   NULL, 0, NULL, NULL);

COMMIT;
